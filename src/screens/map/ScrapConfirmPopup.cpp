/*
 * Asks for one answer per showing through a shared field: ShowConfirm resets it, the click
 * handlers attached on first activation set it as they hide the popup, and the close callback
 * reads it.
 */
#include "screens/map/ScrapConfirmPopup.h"

#include "app/AppDef.h"
#include "engine/scene/Fields.h"
#include "screens/map/AmountColor.h"
#include "ui/base/UIClickablePanel.h"
#include "ui/base/UISoundButton.h"
#include "ui/panels/CaptionLabelPanel.h"

REGISTER_COMPONENT(ScrapConfirmPopup);

void ScrapConfirmPopup::Bind(engine::Fields& fields) {
    UIBaseLayoutPopup::Bind(fields);
    BIND(rtAction, btnDecide, btnCancel, pnlPopupArea, pnlCost);
}

void ScrapConfirmPopup::OnFirstActive() {
    HideOnClick(pnlPopupArea, doneAction, DoneAction::None);
    HideOnClick(btnCancel, doneAction, DoneAction::None);
    HideOnClick(btnDecide, doneAction, DoneAction::Decide, decision);
}

void ScrapConfirmPopup::OnChangeLanguage(AppRes::Language) {
    pnlCost->caption()->SetText(AppRes::ToTextNoBreak(AppRes::Str::map_scrap));
}

void ScrapConfirmPopup::ShowConfirm(UIView* parent, engine::Vec3 posUI, int64_t gold, int cost,
                                    engine::Callback<> onDecide, engine::Callback<DoneAction> onClose) {
    LayoutBoth(*rtAction, posUI);
    // Gold equal to the cost is enough: at a cost of 300, 300 gold enables the button and 299
    // disables it.
    btnDecide->SetIsInteractable(gold >= cost);
    pnlCost->label()->SetText(FormatText(AppDef::FormatNumber, cost));
    ColorAmount(*pnlCost->label(), gold >= cost);
    // Clears the answer of the last showing, which would otherwise still stand here.
    doneAction = DoneAction::None;
    decision.Hold(std::move(onDecide));
    ShowModal(parent, {this, [this, onClose] { onClose(doneAction); }});
}
