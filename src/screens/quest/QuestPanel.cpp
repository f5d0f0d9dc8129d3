/*
 * Shows a quest from its own copy, which later serves the taps and a change of language. Tapping
 * the reward button or the description only calls back to whoever filled the panel.
 */
#include "screens/quest/QuestPanel.h"

#include "app/AppText.h"
#include "engine/scene/Fields.h"
#include "rules/progress/QuestModel.h"
#include "ui/text/TextExtentions.h"

REGISTER_COMPONENT(QuestPanel);

void QuestPanel::Bind(engine::Fields& fields) {
    UIAlphaPanel::Bind(fields);
    BIND(txtQuestName, txtQuestInfo, pnlReward, btnObtainReward, pnlProgress, pnlQuestInfo, imgRewarded);
}

void QuestPanel::OnFirstActive() {
    btnObtainReward->onClick.Add(this, &QuestPanel::OnClickObtain);
    pnlQuestInfo->onClick.Add(this, &QuestPanel::OnClickInfo);
}

void QuestPanel::OnChangeLanguage(AppRes::Language) {
    if (m_QuestInfo)
        SetTexts();
}

void QuestPanel::SetQuestInfo(const QuestInfo& questInfo, OnRewardEvent onGetReward, OnHintEvent onShowHint) {
    m_QuestInfo = questInfo;
    onClickGetReward = std::move(onGetReward);
    onShowInfoHint = std::move(onShowHint);
    SetTexts();
    pnlReward->SetReward(questInfo.m_quest.ToRewardInfo());

    // Three states: unachieved shows the gauge, collectable shows an active button, and collected
    // shows a greyed button with the rewarded mark.
    const bool isInProgress = questInfo.IsUnachieved();
    pnlProgress->SetIsVisible(isInProgress);
    if (isInProgress)
        pnlProgress->SetValueMax(questInfo.Count(), questInfo.m_quest.cond_count);
    btnObtainReward->SetIsVisible(!isInProgress);
    btnObtainReward->SetIsInteractable(questInfo.CanGetReward());
    imgRewarded->SetActive(!isInProgress && !questInfo.CanGetReward());
}

void QuestPanel::SetOntainBtnInteractable() {
    btnObtainReward->SetIsInteractable(false);
}

void QuestPanel::SetTexts() {
    const DBMQuest& quest = m_QuestInfo->m_quest;
    txtQuestName->SetText(QuestModel::FormatQuestInfo(AppText::GetStrNoBreak(quest.name_key), quest));
    // The full text is kept because a tap has to measure it against the label and pass it on
    // uncut.
    m_QuestInfoText = QuestModel::FormatQuestInfo(AppText::GetStr(quest.info_key), quest);
    txtQuestInfo->SetText(m_QuestInfoText);
}

void QuestPanel::OnClickObtain() {
    if (!onClickGetReward || !m_QuestInfo)
        return;
    // Greyed before the callback, so that a second tap cannot ask again. The callback may also
    // refill this panel, and greying afterwards would undo the new state.
    SetOntainBtnInteractable();
    onClickGetReward(*m_QuestInfo);
}

void QuestPanel::OnClickInfo() {
    // A description that fits its label needs no hint, so the tap does nothing.
    if (!TextExtentions::CanShowTextWithinRange(*txtQuestInfo, m_QuestInfoText))
        onShowInfoHint(m_QuestInfoText, pnlQuestInfo->GetObject().Position());
}
