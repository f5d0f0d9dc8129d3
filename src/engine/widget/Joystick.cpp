/*
 * Turns one pointer's drag into a direction. OnPointerDown claims the pointer's id, and other ids
 * are ignored until LetGo frees it and centres the knob.
 */
#include "engine/widget/Joystick.h"

#include "engine/scene/Fields.h"
#include "engine/widget/Canvas.h"

namespace engine {

REGISTER_COMPONENT(Joystick);

void Joystick::Bind(Fields& fields) {
    fields.Bind("knob", m_Knob);
    fields.Bind("range", m_Range);
    fields.Bind("deadZone", m_DeadZone);
}

void Joystick::OnPointerDown(const PointerEvent& event) {
    if (m_Pointer)
        return;
    m_Pointer = event.id;
    OnDrag(event);
    onInputStart.Raise();
}

void Joystick::OnDrag(const PointerEvent& event) {
    if (m_Pointer != event.id)
        return;
    const Vec2 pull = Canvas::ScreenToLocal(*m_Knob->Parent(), event.position) / m_Range;
    // Only a pull longer than 1 is shortened: with a range of 18, 36 units to the right give a
    // pull of 2 and a tilt of 1.
    const Vec2 tilt = pull / std::max(glm::length(pull), 1.0f);
    m_Knob->SetLocalPosition({tilt * m_Range, 0});
    m_Direction = glm::length(tilt) < m_DeadZone ? Vec2(0) : tilt;
}

void Joystick::OnPointerUp(const PointerEvent& event) {
    if (m_Pointer != event.id)
        return;
    LetGo();
    onInputEnd.Raise();
}

void Joystick::LetGo() {
    m_Pointer.reset();
    m_Direction = Vec2(0);
    m_Knob->SetLocalPosition(Vec3(0));
}

} // namespace engine
