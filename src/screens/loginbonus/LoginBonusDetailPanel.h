#pragma once

#include "data/master/DBMLoginBonusDetail.h"
#include "engine/render/ParticleEmitter.h"
#include "ui/base/ILocale.h"
#include "ui/base/Rows.h"
#include "ui/panels/RewardPanel.h"

/// One day of a log-in bonus.
class LoginBonusDetailPanel : public UIAlphaPanel, public ILocale {
public:
    /// A tapped reward, the world position of its icon, and how far from there its balloon should point.
    using OnInfoEvent = engine::Callback<const RewardInfo&, engine::Vec3, engine::Vec3>;

    static constexpr engine::Vec3 OffsetPnlReward{0, 6, 0};

    void Bind(engine::Fields& fields) override;
    void OnChangeLanguage(AppRes::Language language) override;

    void SetBonusData(const DBMLoginBonusDetail& detail, int today, OnInfoEvent onShowInfo);
    /// A further reward of the same day. It answers no tap.
    void AppendBonus(const DBMLoginBonusDetail& detail) { AddReward(detail); }

    bool IsToday() const { return m_IsToday; }
    void ShowCheckMark() { imgChecked->SetActive(true); }
    void HideCheckMark() { imgChecked->SetActive(false); }
    /// Only today's row has one.
    void ShowEffect();

protected:
    void OnCreated() override;

private:
    ClickableRewardPanel& AddReward(const DBMLoginBonusDetail& detail);
    void SetTexts();

    engine::Handle<engine::Text> txtDay;
    engine::Handle<engine::Text> txtReward;
    engine::Handle<ClickableRewardPanel> pnlRewardBase;
    engine::Handle<engine::Object> imgChecked;
    engine::Handle<engine::Object> imgToday;
    engine::Handle<engine::ParticleEmitter> todayEffect;

    RowList<ClickableRewardPanel> m_RewardPanels;
    DBMLoginBonusDetail m_DBMBonusDetail;
    bool m_IsToday = false;
};
