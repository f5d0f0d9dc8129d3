/*
 * Fills the row of one day with its caption, reward name, marks and reward icons. SetBonusData
 * stores the day's first detail, from which SetTexts and the tap handler work later. Rewards
 * appended afterwards add icons but leave that detail and the texts as they are.
 */
#include "screens/loginbonus/LoginBonusDetailPanel.h"

#include "app/AppRes.h"
#include "engine/scene/Fields.h"
#include "rules/player/InventoryModel.h"

REGISTER_COMPONENT(LoginBonusDetailPanel);

void LoginBonusDetailPanel::Bind(engine::Fields& fields) {
    UIAlphaPanel::Bind(fields);
    BIND(txtDay, txtReward, pnlRewardBase, imgChecked, imgToday);
    // The effect may be absent from a layout, so its uses are guarded by a test.
    BIND_OPTIONAL(todayEffect);
}

void LoginBonusDetailPanel::OnCreated() {
    pnlRewardBase->Hide();
    if (todayEffect)
        todayEffect->GetObject().SetActive(false);
}

void LoginBonusDetailPanel::OnChangeLanguage(AppRes::Language) {
    SetTexts();
}

void LoginBonusDetailPanel::SetBonusData(const DBMLoginBonusDetail& detail, int today, OnInfoEvent onShowInfo) {
    m_DBMBonusDetail = detail;
    // Must be set before SetTexts, which chooses between the word for today and the day's number.
    m_IsToday = today == detail.login_day;
    SetTexts();
    imgToday->SetActive(m_IsToday);
    // Past days and today are checked: with today at 3, days 1 to 3 are. LoginBonusPopup takes
    // today's mark off again while it plays the stamp.
    imgChecked->SetActive(today >= detail.login_day);
    AddReward(detail).onClick.Add(this, [this, onShowInfo](ClickableRewardPanel& panel) {
        onShowInfo(m_DBMBonusDetail.ToRewardInfo(), panel.GetObject().Position(), OffsetPnlReward);
    });
}

void LoginBonusDetailPanel::ShowEffect() {
    if (!m_IsToday || !todayEffect)
        return;
    todayEffect->GetObject().SetActive(true);
    todayEffect->Play();
}

ClickableRewardPanel& LoginBonusDetailPanel::AddReward(const DBMLoginBonusDetail& detail) {
    ClickableRewardPanel& panel = AddRow(pnlRewardBase, m_RewardPanels);
    panel.SetReward(detail.ToRewardInfo());
    return panel;
}

void LoginBonusDetailPanel::SetTexts() {
    txtDay->SetText(m_IsToday ? AppRes::ToText(AppRes::Str::today)
                              : AppRes::ToFormat(AppRes::Str::count_day, m_DBMBonusDetail.login_day));
    txtReward->SetText(InventoryModel::GetRewardName(m_DBMBonusDetail.ToRewardInfo()));
}
