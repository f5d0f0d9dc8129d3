#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

namespace engine {

/// Moves its content inside the content's parent, the viewport, by drag and wheel. The content glides on after a drag
/// and springs back from beyond its ends, on real time. The scroll position is the content's local position.
class ScrollView : public Component, public IDragHandler, public IWheelHandler {
public:
    void Bind(Fields& fields) override;

    Object& Content() const { return *m_Content; }
    /// These put the content's local y, x or both to 0, and stop it.
    void ToScrollTop() { JumpToStart(1); }
    void ToScrollLeft() { JumpToStart(0); }
    void ToScrollLeftTop();
    /// Scrolls just far enough to show a descendant of the content.
    void Reveal(const Object& item);
    void StopMovement() { m_Velocity = Vec2(0); }

    /// The part of the content that shows, as fractions of it from its lower left corner.
    Rect VisiblePart() const;

    void OnDragPossible(const PointerEvent&) override { StopMovement(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(const PointerEvent& event) override;

protected:
    void OnDisabled() override;

private:
    void OnLateUpdate() override;

    Object& Viewport() const { return *m_Content->Parent(); }
    Vec2 Axes() const { return {float(m_Horizontal), float(m_Vertical)}; }
    Vec2 Position() const { return m_Content->LocalPosition(); }
    void MoveTo(Vec2 position);
    void JumpToStart(int axis);
    /// The nearest position at which the content is within its ends.
    Vec2 Clamped(Vec2 position) const;

    Handle<Object> m_Content;
    bool m_Horizontal = false;
    bool m_Vertical = true;

    std::optional<int> m_DraggingPointer;
    /// The content's position less the pointer's.
    Vec2 m_Grip{0};
    Vec2 m_LastPosition{0};
    Vec2 m_Velocity{0};
};

} // namespace engine
