#pragma once

#include "engine/tween/Tween.h"
#include "rules/progress/TimeBonusInfo.h"
#include "ui/base/ILocale.h"
#include "ui/base/UIPanel.h"
#include "ui/base/UISoundButton.h"

/// Offers the next time bonus as a button that shakes once the bonus is due.
class TimeBonusPanel : public UIPanel, public ILocale {
public:
    static constexpr float TweenDuration = 0.5f;
    static constexpr int TweenVibrato = 50;
    /// Degrees.
    static constexpr float TweenStrength = 45;

    void Bind(engine::Fields& fields) override;
    void OnChangeLanguage(AppRes::Language language) override;

    /// The panel hides without a bonus, and while its bonus waits for an advert.
    void SetTimeBonusInfo(std::optional<TimeBonusInfo> info, bool isReadyAd);
    void RefreshTimeBonus(bool isReadyAd) { SetTimeBonusInfo(m_TimeBonusInfo, isReadyAd); }
    bool ExistTimeBonus() const { return m_TimeBonusInfo.has_value(); }

    engine::Callback<const TimeBonusInfo&> onSelectTimeBonus;

protected:
    void OnCreated() override;

private:
    void SetupTimeBonusButton();

    engine::Handle<UISoundButton> btnTimeBonus;

    std::optional<TimeBonusInfo> m_TimeBonusInfo;
    engine::Tween m_TimeBonusSequence;
};
