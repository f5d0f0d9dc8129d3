/*
 * Adds an optional hint button to the message and passes its clicks on to onClickHint.
 */
#include "ui/panels/MessageHintPanel.h"

#include "engine/scene/Fields.h"

REGISTER_COMPONENT(MessageHintPanel);

void MessageHintPanel::Bind(engine::Fields& fields) {
    MessageIconPanel::Bind(fields);
    BIND_OPTIONAL(btnHint);
}

void MessageHintPanel::SetHintButtonVisible(bool isVisible) {
    if (btnHint)
        btnHint->SetIsVisible(isVisible);
}

void MessageHintPanel::OnFirstActive() {
    // The position is read at each click, so it is right even after the panel has moved.
    if (btnHint)
        btnHint->onClick.Add(this, [this] { onClickHint(btnHint->GetObject().Position()); });
}
