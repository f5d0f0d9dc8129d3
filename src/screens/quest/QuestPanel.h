#pragma once

#include "rules/progress/QuestInfo.h"
#include "ui/base/ILocale.h"
#include "ui/base/UIClickablePanel.h"
#include "ui/base/UISoundButton.h"
#include "ui/panels/GaugePanel.h"
#include "ui/panels/RewardPanel.h"

/// One quest with its reward, and either its progress or the button that collects it. It is a row of the quest popup,
/// and the featured quest of the town screen.
class QuestPanel : public UIAlphaPanel, public ILocale {
public:
    using OnRewardEvent = engine::Callback<const QuestInfo&>;
    /// The whole description, and the world position of its label.
    using OnHintEvent = engine::Callback<const std::string&, engine::Vec3>;

    void Bind(engine::Fields& fields) override;
    void OnChangeLanguage(AppRes::Language language) override;

    /// `onShowHint` answers a tap on a description that is too long for its label.
    void SetQuestInfo(const QuestInfo& questInfo, OnRewardEvent onGetReward, OnHintEvent onShowHint);
    /// Greys the button of a reward that is being collected.
    void SetOntainBtnInteractable();

protected:
    void OnFirstActive() override;

private:
    void SetTexts();
    void OnClickObtain();
    void OnClickInfo();

    engine::Handle<engine::Text> txtQuestName;
    engine::Handle<engine::Text> txtQuestInfo;
    engine::Handle<RewardPanel> pnlReward;
    engine::Handle<UISoundButton> btnObtainReward;
    engine::Handle<GaugePanel> pnlProgress;
    engine::Handle<UIClickablePanel> pnlQuestInfo;
    engine::Handle<engine::Object> imgRewarded;

    std::optional<QuestInfo> m_QuestInfo;
    std::string m_QuestInfoText;
    OnRewardEvent onClickGetReward;
    OnHintEvent onShowInfoHint;
};
