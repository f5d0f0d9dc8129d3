/*
 * Maps a pointer's place across the knob's parent to a number. Presses and drags both pass through
 * OnDrag to SetValue, which raises the event only if the value held after rounding and clamping
 * differs. SetValueWithoutNotify also moves the knob and fills the bar.
 */
#include "engine/widget/Slider.h"

#include "engine/scene/Fields.h"
#include "engine/widget/Canvas.h"
#include "engine/widget/Image.h"

namespace engine {

REGISTER_COMPONENT(Slider);

void Slider::Bind(Fields& fields) {
    fields.Bind("knob", m_Knob);
    fields.BindOptional("bar", m_Bar);
    fields.Bind("min", m_Min);
    fields.Bind("max", m_Max);
    fields.Bind("step", m_Step);
    fields.Bind("value", m_Value);
}

void Slider::SetValue(float value) {
    const float before = m_Value;
    SetValueWithoutNotify(value);
    if (m_Value != before)
        onValueChanged.Raise(m_Value);
}

void Slider::SetValueWithoutNotify(float value) {
    // Steps count from the minimum: with a range of 2 to 10 and a step of 3, 6.2 becomes 5, while
    // 10 rounds to 11 and is clamped back to 10.
    if (m_Step > 0)
        value = m_Min + std::round((value - m_Min) / m_Step) * m_Step;
    m_Value = std::max(m_Min, std::min(value, m_Max));

    const float share = m_Max > m_Min ? (m_Value - m_Min) / (m_Max - m_Min) : 0;
    m_Knob->SetAnchors({share, 0.5f}, {share, 0.5f});
    m_Knob->SetAnchoredPosition(Vec2(0));
    if (m_Bar)
        m_Bar->SetFillAmount(share);
}

void Slider::OnDrag(const PointerEvent& event) {
    const Object& track = *m_Knob->Parent();
    if (const Rect rect = track.LocalRect(); rect.width > 0)
        SetValue(Lerp(m_Min, m_Max, (Canvas::ScreenToLocal(track, event.position).x - rect.x) / rect.width));
}

} // namespace engine
