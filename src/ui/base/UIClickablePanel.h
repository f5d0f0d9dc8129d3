#pragma once

#include "engine/core/Event.h"
#include "engine/input/PointerHandlers.h"
#include "ui/base/UIPanel.h"

class UIReactionController;

/// An area that reports taps at once, unless its controller is busy or locked.
class UIClickablePanel : public UIAlphaPanel, public engine::IClickHandler {
public:
    using OnActionEvent = engine::Event<UIClickablePanel&>;

    void Bind(engine::Fields& fields) override;

    UIReactionController* reactionController() const { return m_ReactionController.Get(); }
    void SetReactionController(UIReactionController* controller);

    void OnPointerClick(const engine::PointerEvent& event) override;

    OnActionEvent onClick;

private:
    engine::Handle<UIReactionController> m_ReactionController;
};
