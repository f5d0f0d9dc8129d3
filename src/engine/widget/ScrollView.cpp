/*
 * Scrolls by writing the content's local position through MoveTo, within the limits that Clamped
 * gives. OnBeginDrag records the grip, and OnDrag keeps the content at that distance from the
 * pointer, yielding less beyond an end. Meanwhile OnLateUpdate measures the velocity, and after
 * the release it spends it on the glide and eases any overshoot back. Jumps, Reveal and the wheel
 * clear the velocity on the axes they move, so that an old glide does not carry on.
 */
#include "engine/widget/ScrollView.h"

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/widget/Canvas.h"
#include "engine/widget/LayoutQueue.h"

namespace engine {
namespace {

constexpr float WheelStep = 20;
/// The share of the speed that is left after a second.
constexpr float GlideDecay = 0.1f;
/// Rates per second.
constexpr float SpringRate = 14;
constexpr float OvershootBrake = 40;
constexpr float VelocitySmoothing = 20;
/// The farthest the content can be pulled beyond an end.
constexpr float MaxStretch = 40;
constexpr float RestSpeed = 2;
constexpr float RestDistance = 0.05f;

} // namespace

REGISTER_COMPONENT(ScrollView);

void ScrollView::Bind(Fields& fields) {
    fields.Bind("content", m_Content);
    fields.Bind("horizontal", m_Horizontal);
    fields.Bind("vertical", m_Vertical);
}

void ScrollView::ToScrollLeftTop() {
    ToScrollLeft();
    ToScrollTop();
}

void ScrollView::JumpToStart(int axis) {
    Vec2 position = Position();
    position[axis] = m_Velocity[axis] = 0;
    MoveTo(position);
}

void ScrollView::Reveal(const Object& item) {
    // Pending layouts are run first, so that the item is measured where it is about to be.
    layout::Flush();
    const Rect view = Viewport().LocalRect();
    const auto inViewport = [&](Vec2 point) { return Vec2(Viewport().WorldToLocal(item.LocalToWorld({point, 0}))); };
    // At most the overlap is corrected: in a view from 0 to 100, an item from 90 to 120 gives a
    // shift of -20, and one fully inside gives 0.
    const Vec2 shift = glm::max(view.Min() - inViewport(item.LocalRect().Min()), 0.0f) +
                       glm::min(view.Max() - inViewport(item.LocalRect().Max()), 0.0f);
    StopMovement();
    MoveTo(Clamped(Position() + shift * Axes()));
}

Rect ScrollView::VisiblePart() const {
    const Rect view = Viewport().LocalRect(), content = m_Content->LocalRect();
    const auto fraction = [&](Vec2 point) {
        return glm::clamp((point - Position() - content.Min()) / glm::max(content.Size(), 1.0f), 0.0f, 1.0f);
    };
    return Rect::FromCorners(fraction(view.Min()), fraction(view.Max()));
}

void ScrollView::MoveTo(Vec2 position) {
    if (position != Position())
        m_Content->SetLocalPosition({position, m_Content->LocalPosition().z});
}

Vec2 ScrollView::Clamped(Vec2 position) const {
    // Content smaller than the viewport rests where its pivot says.
    const Rect view = Viewport().LocalRect();
    const Vec2 size = glm::max(m_Content->Size(), view.Size()), pivot = m_Content->Pivot();
    // With a viewport from -100 to 0 and content 300 high with its pivot at the top, y may run
    // from 0 to 200. Content no larger than the view makes both limits equal. An axis that does
    // not scroll keeps its position.
    const Vec2 least = view.Max() - size * (1.0f - pivot), most = view.Min() + size * pivot;
    return glm::mix(position, glm::min(glm::max(position, least), most), glm::bvec2(m_Horizontal, m_Vertical));
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    m_DraggingPointer = event.id;
    m_LastPosition = Position();
    // Taken from where the pointer was before this event's movement, so that OnDrag makes up for
    // that movement.
    m_Grip = Position() - Canvas::ScreenToLocal(Viewport(), event.position - event.delta);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (m_DraggingPointer != event.id)
        return;
    const Vec2 pulled = m_Grip + Canvas::ScreenToLocal(Viewport(), event.position);
    const Vec2 wanted = Position() + (pulled - Position()) * Axes();
    const Vec2 beyond = wanted - Clamped(wanted);
    // The excess is worked out from the grip each time, so the resistance does not build up. A
    // pull 80 beyond an end shows as 80 * 40 / 160 = 20, and the result never passes 40.
    MoveTo(Clamped(wanted) + beyond * MaxStretch / (glm::abs(beyond) + 2 * MaxStretch));
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    if (m_DraggingPointer == event.id)
        m_DraggingPointer.reset();
}

void ScrollView::OnWheel(const PointerEvent& event) {
    // A view that scrolls only sideways also follows the ordinary vertical wheel.
    const Vec2 notches = m_Vertical ? -event.wheel : Vec2(event.wheel.y - event.wheel.x, 0);
    StopMovement();
    MoveTo(Clamped(Position() + notches * Axes() * WheelStep));
}

void ScrollView::OnDisabled() {
    m_DraggingPointer.reset();
    StopMovement();
    // No update follows to spring the content back, so it is put within its ends at once.
    if (m_Content)
        MoveTo(Clamped(Position()));
}

void ScrollView::OnLateUpdate() {
    const float dt = UnscaledDeltaTime();
    if (dt <= 0)
        return;
    if (m_DraggingPointer) {
        // Goes on while the pointer rests, so holding still before letting go wears the speed down
        // and prevents a glide.
        m_Velocity = Lerp(m_Velocity, (Position() - m_LastPosition) / dt, Clamp01(VelocitySmoothing * dt));
        m_LastPosition = Position();
        return;
    }

    Vec2 position = Position() + m_Velocity * dt;
    const Vec2 rest = Clamped(position);
    for (const int axis : {0, 1}) {
        const float beyond = position[axis] - rest[axis];
        // Powers of the frame time make the slowing the same at any frame rate.
        m_Velocity[axis] *= beyond == 0 ? std::pow(GlideDecay, dt) : std::exp(-OvershootBrake * dt);
        if (std::abs(m_Velocity[axis]) < RestSpeed)
            m_Velocity[axis] = 0;
        position[axis] = rest[axis] + (std::abs(beyond) < RestDistance ? 0 : beyond * std::exp(-SpringRate * dt));
    }
    MoveTo(position);
}

} // namespace engine
