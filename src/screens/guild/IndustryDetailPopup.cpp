/*
 * Shows an industry's level, its next investment and its recipe rows, and passes the player's
 * wishes on as events. It changes no gold or level itself: new figures come in through the
 * refresh, which rewrites the heading, cost and rows together. Asking to invest or craft also
 * marks the result that is reported on closing.
 */
#include "screens/guild/IndustryDetailPopup.h"

#include "app/AppDef.h"
#include "engine/scene/Fields.h"
#include "screens/guild/InvestmentPanel.h"
#include "screens/tutorial/TutorialManager.h"
#include "ui/base/LockableControls.h"
#include "ui/base/UISoundButton.h"

REGISTER_COMPONENT(IndustryDetailPopup);

void IndustryDetailPopup::Bind(engine::Fields& fields) {
    IndustryPopup::Bind(fields);
    BIND(lblLevel, scrInvestment, pnlInvestmentBase, btnClose, btnInvestment, lblCost);
}

void IndustryDetailPopup::OnFirstActive() {
    HideOnClick(btnClose);
    btnInvestment->onClick.Add(this, &IndustryDetailPopup::Invest);
}

void IndustryDetailPopup::ShowIndustryDetail(UIView* parent, int64_t gold, const IndustryInfo& info,
                                             const std::vector<InvestmentInfo>& investments,
                                             engine::Callback<DoneAction> onClose) {
    doneAction = DoneAction::None;
    RefreshIndustry(gold, info, investments);
    // Done only on opening, after the rows are filled; a refresh after an investment leaves the
    // player's place in the list alone.
    scrInvestment->ToScrollTop();
    ShowModal(parent, {this, [this, onClose] { onClose(doneAction); }});
    TutorialManager::Instance().ExplainIfDue(TutorialStep::Tuto_Guild04, TutorialInfo::VAlign::Bottom);
}

void IndustryDetailPopup::RefreshIndustry(int64_t gold, const IndustryInfo& info,
                                          const std::vector<InvestmentInfo>& investments) {
    SetIndustry(gold, info);
    // Raises the event at the tap, so listeners added after the rows were built are reached too.
    const auto showInfo = [this](const MaterialInfo& product, engine::Vec3 at) { onMaterialInfo.Raise(product, at); };
    RebuildRows(pnlInvestmentBase, m_InvestmentPanelList, investments,
                [&](InvestmentPanel& row, const InvestmentInfo& recipe) {
                    row.GetObject().SetName(recipe.m_material.icon_key);
                    row.SetInvestmentInfo(gold, recipe, {this, showInfo}, {this, &IndustryDetailPopup::Craft});
                });
}

void IndustryDetailPopup::SetIndustry(int64_t gold, const IndustryInfo& info) {
    SetHeading(info);
    const int cost = info.GetNextGold();
    // Without t_industry there is no level to read, so the text stays blank and the invest button
    // below is hidden.
    lblLevel->SetText(info.t_industry ? FormatText(AppDef::FormatValMax, info.t_industry->lv, info.GetMaxLevel()) : "");
    lblCost->SetText(FormatText(AppDef::FormatNumber, cost));
    // With a cost of 300, 300 gold gives the OK tint and an enabled button, and 299 gives neither.
    lblCost->SetTint(gold < cost ? AppDef::UIColorNG : AppDef::UIColorOK);
    btnInvestment->SetIsInteractable(gold >= cost);
    btnInvestment->SetIsVisible(info.t_industry && !info.IsMaxLevel());
}

void IndustryDetailPopup::Invest() {
    // Until a heading has been set there is no industry id to send.
    if (!m_IndustryInfo)
        return;
    // Marked before the event, because a listener might close the popup in answer and the closing
    // reports this value.
    doneAction = DoneAction::Modify;
    onInvestment.Raise(m_IndustryInfo->m_industry.industry_id);
}

// Marks first, as Invest does. The popup stays open, so several crafts end in a single Modify
// report.
void IndustryDetailPopup::Craft(const InvestmentInfo& recipe, int count) {
    doneAction = DoneAction::Modify;
    onCraft.Raise(recipe, count);
}
