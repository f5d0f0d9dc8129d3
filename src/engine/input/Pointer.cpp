/*
 * Turns the raw inputs of one finger or the mouse into calls on the components under it.
 * BeginFrame resets the touch phase and must come before the frame's Apply calls, which update the
 * shared event, hit-test and branch by input type. A press picks the objects for the press, the
 * click and a possible drag; OnPointerUp and the drag events go to those wherever the pointer has
 * got to. Hover keeps a separate list, compared with the new one at each press, move and release.
 */
#include "engine/input/Pointer.h"

#include "engine/core/Errors.h"
#include "engine/scene/Component.h"
#include "engine/scene/Screen.h"

namespace engine {
namespace {

/// As a share of the screen's width.
constexpr float DragThreshold = 1.0f / 60;

// Takes the first enabled component that implements Handler, so a disabled one does not hide
// another behind it.
template <class Handler>
Handler* HandlerOn(const Object* object) {
    if (!object)
        return nullptr;
    for (const auto& component : object->Components()) {
        if (auto* handler = dynamic_cast<Handler*>(component.get()); handler && component->IsActiveAndEnabled())
            return handler;
    }
    return nullptr;
}

template <class... Handlers>
Object* NearestWith(Object* object) {
    while (object && !(HandlerOn<Handlers>(object) || ...))
        object = object->Parent();
    return object;
}

// Looks the handler up anew for each event, so one disabled since the press is passed over. A null
// object, or one without such a handler, gets nothing.
template <class Handler>
void Send(const Object* object, void (Handler::*receive)(const PointerEvent&), const PointerEvent& event) {
    if (Handler* handler = HandlerOn<Handler>(object))
        Guarded([&] { (handler->*receive)(event); });
}

} // namespace

std::optional<Touch> Pointer::AsTouch() const {
    if (!m_Phase)
        return std::nullopt;
    return Touch{m_Event.id, m_Event.position, *m_Phase};
}

void Pointer::BeginFrame() {
    // An Ended or Canceled phase lasts until here, which keeps a release visible for the rest of
    // its frame.
    m_Phase = m_Event.isHeld ? std::optional(Touch::Phase::Stationary) : std::nullopt;
}

void Pointer::Apply(const PointerInput& input) {
    m_Event.delta = input.position - m_Event.position;
    m_Event.position = input.position;
    m_Event.wheel = input.wheel;
    m_Event.isReleased = false;

    Object* hit = input::HitTest(input.position);
    switch (input.type) {
    case PointerInput::Type::Down: Press(hit); break;
    case PointerInput::Type::Move: Move(hit); break;
    case PointerInput::Type::Up: Release(hit, Touch::Phase::Ended); break;
    case PointerInput::Type::Cancel: Release(nullptr, Touch::Phase::Canceled); break;
    case PointerInput::Type::Wheel: Send(NearestWith<IWheelHandler>(hit), &IWheelHandler::OnWheel, m_Event); break;
    }
}

void Pointer::Press(Object* hit) {
    // The release of an earlier press can get lost when the window loses the focus.
    if (m_Event.isHeld)
        Release(nullptr, Touch::Phase::Canceled);
    // The Release above may just have set this, but what follows stems from a press.
    m_Event.isReleased = false;
    Hover(hit);

    m_Phase = Touch::Phase::Began;
    m_Event.isHeld = true;
    m_Event.pressPosition = m_Event.position;
    // Either interface ends the search, so an object that handles only clicks still keeps the
    // press from its parents.
    m_Pressed = NearestWith<IPressHandler, IClickHandler>(hit);
    m_Clicked = m_Pressed;
    m_Dragged = NearestWith<IDragHandler>(hit);
    Send(m_Pressed, &IPressHandler::OnPointerDown, m_Event);
    Send(m_Dragged, &IDragHandler::OnDragPossible, m_Event);
}

void Pointer::Move(Object* hit) {
    if (m_Event.delta != Vec2(0)) {
        // Began must outlast a move in the same frame, and a hovering mouse, which has no phase,
        // must not gain one.
        if (m_Phase == Touch::Phase::Stationary)
            m_Phase = Touch::Phase::Moved;
        if (StartsDrag()) {
            m_IsDragging = true;
            Send(m_Dragged, &IDragHandler::OnBeginDrag, m_Event);
            // A drag on another object takes the press away. OnPointerUp goes out now, with isHeld
            // still true, and the cleared handles prevent a second one, and a click, at the
            // release.
            if (m_Pressed.Get() != m_Dragged.Get()) {
                m_Clicked = nullptr;
                Send(std::exchange(m_Pressed, nullptr), &IPressHandler::OnPointerUp, m_Event);
            }
        }
        if (m_IsDragging)
            Send(m_Dragged, &IDragHandler::OnDrag, m_Event);
    }
    Hover(m_IsDragging ? nullptr : hit);
}

bool Pointer::StartsDrag() const {
    const IDragHandler* handler = m_IsDragging ? nullptr : HandlerOn<IDragHandler>(m_Dragged);
    const float travelled = glm::distance(m_Event.position, m_Event.pressPosition);
    // On a screen 1920 pixels wide the pointer must get about 32 pixels away from where it was
    // pressed.
    return handler && (!handler->UsesDragThreshold() || travelled >= DragThreshold * float(screen::Width()));
}

void Pointer::Release(Object* hit, Touch::Phase phase) {
    if (m_Event.isHeld) {
        m_Phase = phase;
        m_Event.isHeld = false;
        m_Event.isReleased = true;

        const Object* target = NearestWith<IPressHandler, IClickHandler>(hit);
        Send(m_Pressed, &IPressHandler::OnPointerUp, m_Event);
        if (target == m_Clicked.Get())
            Send(target, &IClickHandler::OnPointerClick, m_Event);
        else if (!m_IsDragging)
            Send(target, &IPressHandler::OnDrop, m_Event);
        if (m_IsDragging)
            Send(m_Dragged, &IDragHandler::OnEndDrag, m_Event);

        m_Pressed = m_Clicked = m_Dragged = nullptr;
        m_IsDragging = false;
    }
    Hover(m_Event.id == PointerInput::Mouse ? hit : nullptr);
}

void Pointer::Hover(Object* hit) {
    std::vector<Handle<Object>> chain;
    for (Object* object = hit; object; object = object->Parent())
        chain.emplace_back(object);
    const auto before = std::exchange(m_Hovered, chain);

    const auto sendToOthers = [this](const auto& objects, const auto& except, auto receive) {
        for (const Object* object : objects) {
            // Going from one child to its sibling exits the first and enters the second; their
            // parent is in both lists and hears nothing.
            if (std::ranges::find(except, object, &Handle<Object>::Get) == except.end())
                Send(object, receive, m_Event);
        }
    };
    sendToOthers(before, chain, &IHoverHandler::OnPointerExit);
    sendToOthers(chain, before, &IHoverHandler::OnPointerEnter);
}

} // namespace engine
