#include "ui/panels/ConfirmPopup.h"

#include "engine/scene/Fields.h"

REGISTER_COMPONENT(ConfirmPopup);

void ConfirmPopup::Bind(engine::Fields& fields) {
    UIBasePopup::Bind(fields);
    BIND(lblMesasge);
    BIND_OPTIONAL(btnCancel, btnOk, pnlPopupArea);
}

void ConfirmPopup::OnFirstActive() {
    HideOnClick(btnCancel, doneAction, DoneAction::Cancel);
    HideOnClick(pnlPopupArea, doneAction, DoneAction::Cancel);
    HideOnClick(btnOk, doneAction, DoneAction::Ok);
}

void ConfirmPopup::ShowConfirm(UIView* parent, std::string message, engine::Callback<DoneAction> onClose) {
    lblMesasge->SetText(std::move(message));
    doneAction = DoneAction::Cancel;
    ShowModal(parent, {this, [this, onClose] { onClose(doneAction); }});
}
