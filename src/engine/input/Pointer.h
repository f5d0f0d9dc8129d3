#pragma once

#include "engine/input/Input.h"
#include "engine/input/PointerHandlers.h"

#include <optional>

namespace engine {

/// Follows one finger or the mouse, and turns what it does into the events of PointerHandlers.h.
class Pointer {
public:
    Pointer(int id, Vec2 position) : m_Event{.id = id, .position = position} {}

    int Id() const { return m_Event.id; }
    /// None unless it is down, or was released in this frame.
    std::optional<Touch> AsTouch() const;

    void BeginFrame();
    void Apply(const PointerInput& input);

private:
    void Press(Object* hit);
    void Move(Object* hit);
    void Release(Object* hit, Touch::Phase phase);
    bool StartsDrag() const;
    void Hover(Object* hit);

    PointerEvent m_Event;
    std::optional<Touch::Phase> m_Phase;
    Handle<Object> m_Pressed;
    Handle<Object> m_Clicked;
    Handle<Object> m_Dragged;
    bool m_IsDragging = false;
    /// The object under the pointer and those above it.
    std::vector<Handle<Object>> m_Hovered;
};

} // namespace engine
