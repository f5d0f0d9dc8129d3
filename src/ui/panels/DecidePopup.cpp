/*
 * Asks for a go-ahead beside a point and reports the answer after closing. ShowDecide places the
 * box, clears the last answer and hands onDecide to `decision`, which is wired to the decide
 * button alone.
 */
#include "ui/panels/DecidePopup.h"

#include "engine/scene/Fields.h"

REGISTER_COMPONENT(DecidePopup);

void DecidePopup::Bind(engine::Fields& fields) {
    UIBaseLayoutPopup::Bind(fields);
    BIND(rtAction, btnDecide, btnCancel, pnlPopupArea);
}

void DecidePopup::OnFirstActive() {
    HideOnClick(btnCancel, doneAction, DoneAction::None);
    HideOnClick(pnlPopupArea, doneAction, DoneAction::None);
    HideOnClick(btnDecide, doneAction, DoneAction::Decide, decision);
}

void DecidePopup::ShowDecide(UIView* parent, engine::Vec3 posUI, engine::Callback<> onDecide,
                             engine::Callback<DoneAction> onClose) {
    LayoutBoth(*rtAction, posUI);
    // Cleared before the show, so that a close without a click on the decide button reports None.
    doneAction = DoneAction::None;
    decision.Hold(std::move(onDecide));
    ShowModal(parent, {this, [this, onClose] { onClose(doneAction); }});
}
