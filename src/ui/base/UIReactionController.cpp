#include "ui/base/UIReactionController.h"

#include "engine/scene/ComponentType.h"

REGISTER_COMPONENT(UIReactionController);

void UIReactionController::OnCreated() {
    // Styles name "the nearest controller", which for a controller is itself; what they mean is the one around it.
    if (reactionController() == this)
        SetReactionController(GetObject().Parent()->GetInParents<UIReactionController>());
}

void UIReactionController::Lock() {
    TellLockers(&IUILocker::Lock);
    SetIsLocked(true);
}

void UIReactionController::Unlock() {
    TellLockers(&IUILocker::Unlock);
    SetIsLocked(false);
}

void UIReactionController::TellLockers(void (IUILocker::*operation)()) {
    for (IUILocker* locker : std::vector(m_LockList)) {
        if (locker)
            (locker->*operation)();
    }
}

bool UIReactionController::IsReactionNow() const {
    return m_LastReactor && (m_LastReactor->IsReactionNow() || UIReactor::IsReactionNow());
}

bool UIReactionController::SetReaction(UIReactor& reactor) {
    if (!CanReaction())
        return false;
    m_LastReactor = &reactor;
    return true;
}

void UIReactionController::RemoveLocker(const IUILocker& locker) {
    std::erase_if(m_LockList, [&](const IUILocker* each) { return !each || each == &locker; });
}
