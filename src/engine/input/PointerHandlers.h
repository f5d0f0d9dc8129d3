#pragma once

#include "engine/core/Math.h"

// What a component derives from to receive pointer events. The topmost graphic under the pointer is hit, and each event
// goes to the nearest object, from there upwards, with an enabled component that handles it.

namespace engine {

/// Positions are screen pixels, y up.
struct PointerEvent {
    int id = 0;
    Vec2 position{0};
    /// How far the pointer has moved since its last event.
    Vec2 delta{0};
    Vec2 pressPosition{0};
    /// In notches; up is positive.
    Vec2 wheel{0};
    bool isHeld = false;
    /// The event stems from a release.
    bool isReleased = false;
};

class IPressHandler {
public:
    virtual void OnPointerDown(const PointerEvent& event) = 0;
    /// Goes to the pressed object wherever the pointer is, also when a drag takes the press away.
    virtual void OnPointerUp(const PointerEvent& event) = 0;
    /// A press that began elsewhere has been released here.
    virtual void OnDrop(const PointerEvent&) {}

protected:
    ~IPressHandler() = default;
};

class IClickHandler {
public:
    /// After the release, when it is over the object that was pressed.
    virtual void OnPointerClick(const PointerEvent& event) = 0;

protected:
    ~IClickHandler() = default;
};

/// Unlike the other events these reach every handler above the graphic. Nothing is entered during a drag.
class IHoverHandler {
public:
    virtual void OnPointerEnter(const PointerEvent& event) = 0;
    virtual void OnPointerExit(const PointerEvent& event) = 0;

protected:
    ~IHoverHandler() = default;
};

class IDragHandler {
public:
    /// Whether the pointer must travel a little before its press counts as a drag.
    virtual bool UsesDragThreshold() const { return true; }
    /// A press that may become a drag, whichever object takes the press itself.
    virtual void OnDragPossible(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~IDragHandler() = default;
};

class IWheelHandler {
public:
    virtual void OnWheel(const PointerEvent& event) = 0;

protected:
    ~IWheelHandler() = default;
};

} // namespace engine
