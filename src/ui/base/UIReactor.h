#pragma once

#include "ui/base/IUILocker.h"
#include "ui/base/UIComponent.h"

class UIReactionController;

/// An element that asks its controller before it answers an input, so that a screen answers one input at a time. It
/// joins the controller's lock list when it is first active.
class UIReactor : public UIComponent<>, public IUILocker {
public:
    void Bind(engine::Fields& fields) override;

    UIReactionController* reactionController() const { return m_ReactionController.Get(); }
    void SetReactionController(UIReactionController* controller);
    bool interactable() const { return m_Interactable; }
    void SetInteractable(bool interactable) { m_Interactable = interactable; }
    bool IsLocked() const override { return m_IsLocked; }
    void SetIsLocked(bool locked) { m_IsLocked = locked; }

    virtual bool IsReactionNow() const { return m_IsReactionNow; }
    virtual bool CanReaction() const;
    /// True when the reaction is granted; the controller then refuses all others until `EndReaction`.
    virtual bool StartReaction();
    virtual void EndReaction() { m_IsReactionNow = false; }

protected:
    void OnFirstActive() override;
    void OnDestroyed() override;

    bool m_Interactable = true;

private:
    engine::Handle<UIReactionController> m_ReactionController;
    bool m_IsReactionNow = false;
    bool m_IsLocked = false;
};
