#pragma once

#include "engine/core/Event.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

namespace engine {

class Image;

/// Chooses a number by a knob that travels across the width of its parent.
class Slider : public Component, public IPressHandler, public IDragHandler {
public:
    void Bind(Fields& fields) override;

    float GetValue() const { return m_Value; }
    /// Holds the value within the range and on the steps, and raises `onValueChanged` when that is a change.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);

    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnPointerUp(const PointerEvent&) override {}
    bool UsesDragThreshold() const override { return false; }
    void OnDrag(const PointerEvent& event) override;

    Event<float> onValueChanged;

protected:
    void OnCreated() override { SetValueWithoutNotify(m_Value); }

private:
    Handle<Object> m_Knob;
    Handle<Image> m_Bar;
    float m_Min = 0;
    float m_Max = 1;
    /// Any value goes when 0.
    float m_Step = 0;
    float m_Value = 0;
};

} // namespace engine
