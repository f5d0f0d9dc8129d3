#include "ui/base/UIClickablePanel.h"

#include "engine/scene/Fields.h"
#include "ui/base/UIReactionController.h"

REGISTER_COMPONENT(UIClickablePanel);

void UIClickablePanel::Bind(engine::Fields& fields) {
    BIND_OPTIONAL(m_ReactionController);
}

void UIClickablePanel::SetReactionController(UIReactionController* controller) {
    m_ReactionController = controller;
}

void UIClickablePanel::OnPointerClick(const engine::PointerEvent&) {
    if (!m_ReactionController || m_ReactionController->CanReaction())
        onClick.Raise(*this);
}
