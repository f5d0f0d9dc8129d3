/*
 * Binds the close button and makes its click hide the popup.
 */
#include "screens/debug/DebugPopup.h"

#include "engine/scene/Fields.h"

REGISTER_COMPONENT(DebugPopup);

void DebugPopup::Bind(engine::Fields& fields) {
    UIBasePopup::Bind(fields);
    BIND(btnClose);
}

void DebugPopup::OnFirstActive() {
    HideOnClick(btnClose);
}
