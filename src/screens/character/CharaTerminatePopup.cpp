/*
 * Shows a character with the gold for its dismissal and asks for a decision. `ShowTerminate`
 * stores the caller's action before opening; the buttons, wired once, set the answer and hide the
 * popup.
 */
#include "screens/character/CharaTerminatePopup.h"

#include "app/AppDef.h"
#include "app/FormatText.h"
#include "engine/scene/Fields.h"
#include "screens/character/CharaDisplay.h"
#include "ui/panels/IconPanel.h"

REGISTER_COMPONENT(CharaTerminatePopup);

void CharaTerminatePopup::Bind(engine::Fields& fields) {
    UIBasePopup::Bind(fields);
    BIND(lblGold, pnlChara, btnDecide, btnClose);
}

void CharaTerminatePopup::OnFirstActive() {
    // Only this button is given `decision`, so closing leaves `onDecide` unraised.
    HideOnClick(btnDecide, doneAction, DoneAction::Decide, decision);
    HideOnClick(btnClose, doneAction, DoneAction::None);
}

void CharaTerminatePopup::ShowTerminate(UIView* parent, const CharaStatus& status, int gold,
                                        engine::Callback<> onDecide, engine::Callback<DoneAction> onClose) {
    // Clears the answer of an earlier showing, which the field would otherwise still hold.
    doneAction = DoneAction::None;
    decision.Hold(std::move(onDecide));
    CharaDisplay::ShowIcon(*pnlChara, status);
    lblGold->SetText(FormatText(AppDef::FormatNumber, gold));
    ShowModal(parent, {this, [this, onClose] { onClose(doneAction); }});
}
