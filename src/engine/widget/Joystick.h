#pragma once

#include "engine/core/Event.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

namespace engine {

/// An on-screen stick, steered by the first finger that presses its area. The knob moves about the origin of its
/// parent, the base.
class Joystick : public Component, public IPressHandler, public IDragHandler {
public:
    void Bind(Fields& fields) override;

    /// Of length 0 to 1, y up. Zero at rest, and once the stick has been deactivated or disabled.
    Vec2 Direction() const { return m_Direction; }
    bool IsHeld() const { return m_Pointer.has_value(); }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    bool UsesDragThreshold() const override { return false; }
    void OnDrag(const PointerEvent& event) override;

    Event<> onInputStart;
    /// Not raised when the stick is deactivated while held.
    Event<> onInputEnd;

protected:
    void OnDisabled() override { LetGo(); }

private:
    void LetGo();

    Handle<Object> m_Knob;
    /// How far the knob travels.
    float m_Range = 18;
    /// The share of the range within which the direction stays zero.
    float m_DeadZone = 0.12f;

    std::optional<int> m_Pointer;
    Vec2 m_Direction{0};
};

} // namespace engine
