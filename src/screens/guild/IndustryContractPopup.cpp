/*
 * Shows an industry with its cost and unlock conditions, and lets the player take the contract if
 * it is unlocked and the gold suffices. Opening resets the answer and hands the contract callback
 * to the decision tied to the contract button. Closing then reports the answer. The condition rows
 * are built along with the texts, so a language change renews both.
 */
#include "screens/guild/IndustryContractPopup.h"

#include "app/AppDef.h"
#include "app/ResManager.h"
#include "engine/scene/Fields.h"
#include "screens/guild/IndustryUnlockPanel.h"
#include "screens/tutorial/TutorialManager.h"
#include "ui/base/LockableControls.h"
#include "ui/base/UISoundButton.h"

REGISTER_COMPONENT(IndustryContractPopup);

std::string IndustryContractPopup::GetUnlockCondition(const IndustryUnlockInfo& condition) {
    return AppText::GetStr(condition.m_target.name_key) + AppText::WordGap() +
           FormatText(AppDef::FormatLevel, condition.m_unlock.unlock_lv);
}

void IndustryContractPopup::Bind(engine::Fields& fields) {
    IndustryPopup::Bind(fields);
    BIND(scrCondition, lblNoCondition, pnlConditionBase, lblCost, lblGp, btnContract, btnClose);
}

void IndustryContractPopup::OnFirstActive() {
    HideOnClick(btnClose, doneAction, DoneAciton::None);
    HideOnClick(btnContract, doneAction, DoneAciton::Contract, decision);
}

void IndustryContractPopup::ShowContract(UIView* parent, int64_t gold, const IndustryInfo& info,
                                         engine::Callback<> onContract, engine::Callback<DoneAciton> onClose) {
    // Set before showing, so that a close through neither button reports None and not the answer
    // of an earlier visit.
    doneAction = DoneAciton::None;
    decision.Hold(std::move(onContract));
    // Stores the info and runs RefreshTexts, which builds the condition rows, so it must come
    // before the scroll to the top.
    SetHeading(info);
    lblCost->SetText(FormatText(AppDef::FormatXNumber, info.m_industry.unlock_cost));
    // Gold equal to the cost is enough: 500 against 500 gives the OK tint, and the button below is
    // enabled if the industry is also unlocked.
    lblCost->SetTint(gold < info.m_industry.unlock_cost ? AppDef::UIColorNG : AppDef::UIColorOK);
    lblGp->SetText(FormatText(AppDef::FormatNumber, info.m_industry.contract_gp));
    btnContract->SetIsInteractable(info.IsUnlocked() && gold >= info.m_industry.unlock_cost);
    lblNoCondition->SetActive(info.unlockConditions.empty());
    scrCondition->ToScrollTop();

    ShowModal(parent, {this, [this, onClose] { onClose(doneAction); }});
    TutorialManager::Instance().ExplainIfDue(TutorialStep::Tuto_Guild02, TutorialInfo::VAlign::Bottom);
}

void IndustryContractPopup::RefreshTexts() {
    IndustryPopup::RefreshTexts();
    // The kind changes only the word on the button; the click takes the same path for both.
    const bool isResearch = m_IndustryInfo->m_industry.IsBuildingKind();
    btnContract->caption()->SetText(AppRes::ToText(isResearch ? AppRes::Str::do_research : AppRes::Str::do_contract));
    // The rows hold translated industry names, so they are rebuilt here and not just once on
    // opening.
    RebuildRows(pnlConditionBase, m_ConditionPanelList, m_IndustryInfo->unlockConditions,
                [](IndustryUnlockPanel& row, const IndustryUnlockInfo& condition) {
                    row.Show(GetUnlockCondition(condition), ResManager::GetIndustryIcon(condition.m_target.icon_key));
                    row.SetIsAchieved(condition.isAchieved);
                });
}
