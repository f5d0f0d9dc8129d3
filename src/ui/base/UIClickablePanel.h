#pragma once

#include "engine/core/Event.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Fields.h"
#include "ui/base/UIPanel.h"
#include "ui/base/UIReactionController.h"

/// Makes `Panel`, a kind of `Base`, report taps at once, unless its controller is busy or locked.
template <class Panel, class Base>
class WithClick : public Base, public engine::IClickHandler {
public:
    using OnActionEvent = engine::Event<Panel&>;

    void Bind(engine::Fields& fields) override {
        Base::Bind(fields);
        BIND_OPTIONAL(m_ReactionController);
    }

    UIReactionController* reactionController() const { return m_ReactionController; }
    void SetReactionController(UIReactionController* controller) { m_ReactionController = controller; }

    void OnPointerClick(const engine::PointerEvent&) override {
        if (!m_ReactionController || m_ReactionController->CanReaction())
            onClick.Raise(static_cast<Panel&>(*this));
    }

    OnActionEvent onClick;

private:
    engine::Handle<UIReactionController> m_ReactionController;
};

class UIClickablePanel : public WithClick<UIClickablePanel, UIAlphaPanel> {};
