#include "ui/base/UIReactor.h"

#include "engine/scene/Fields.h"
#include "ui/base/UIReactionController.h"

void UIReactor::Bind(engine::Fields& fields) {
    BIND_OPTIONAL(m_ReactionController);
    BIND(m_Interactable);
}

void UIReactor::SetReactionController(UIReactionController* controller) {
    m_ReactionController = controller;
}

bool UIReactor::CanReaction() const {
    return IsEnabled() && m_Interactable && !m_IsLocked &&
           (!m_ReactionController || m_ReactionController->CanReaction());
}

bool UIReactor::StartReaction() {
    if (!CanReaction())
        return false;
    m_IsReactionNow = !m_ReactionController || m_ReactionController->SetReaction(*this);
    return IsReactionNow();
}

void UIReactor::OnFirstActive() {
    if (m_ReactionController)
        m_ReactionController->AddLocker(*this);
}

void UIReactor::OnDestroyed() {
    if (m_ReactionController)
        m_ReactionController->RemoveLocker(*this);
}
