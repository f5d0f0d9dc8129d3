/*
 * Passes a line of text on to a label.
 */
#include "screens/status/UserStatePanel.h"

#include "engine/scene/Fields.h"

REGISTER_COMPONENT(UserStatePanel);

void UserStatePanel::Bind(engine::Fields& fields) {
    UIAlphaPanel::Bind(fields);
    BIND_OPTIONAL(txtState);
}

void UserStatePanel::SetState(std::string text) {
    // The label is an optional field, so a panel bound without it ignores the text.
    if (txtState)
        txtState->SetText(std::move(text));
}
