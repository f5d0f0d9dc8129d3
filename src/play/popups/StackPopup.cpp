/*
 * Fills the inherited drop list and opens it as a modal popup with one closing button; as there is
 * no choice to report, onClose is passed on unchanged.
 */
#include "play/popups/StackPopup.h"

#include "engine/scene/Fields.h"
#include "ui/base/LockableControls.h"
#include "ui/base/UISoundButton.h"
#include "ui/base/UIText.h"

REGISTER_COMPONENT(StackPopup);

void StackPopup::Bind(engine::Fields& fields) {
    DropListPopup::Bind(fields);
    BIND(lblMessage, scrStack, btnClose);
}

void StackPopup::OnFirstActive() {
    HideOnClick(btnClose);
}

void StackPopup::ShowStack(UIView* parent, const std::vector<DropMaterialInfo>& drops, OnViewEvent onClose) {
    SetDrops(drops, *scrStack, *lblMessage);
    ShowModal(parent, std::move(onClose));
}
