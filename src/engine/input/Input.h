#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Math.h"

#include <string>
#include <vector>

namespace engine {

class Object;

/// One thing that a finger or the mouse did, in screen pixels with y up.
struct PointerInput {
    /// `Cancel` ends a press without a click, and tells that the mouse has left.
    enum class Type { Down, Move, Up, Cancel, Wheel };
    /// The one pointer that also hovers while it is not pressed. Any other id is a finger.
    static constexpr int Mouse = -1;

    Type type = Type::Move;
    Vec2 position{0};
    int id = Mouse;
    /// In notches; up is positive.
    Vec2 wheel{0};
};

/// A finger, or the mouse while its button is down, up to and including the frame of its release.
struct Touch {
    enum class Phase { Began, Moved, Stationary, Ended, Canceled };

    int id = 0;
    Vec2 position{0};
    Phase phase = Phase::Began;
};

namespace input {

/// Queues input for the start of the next frame.
void Post(const PointerInput& input);
/// Queues typed characters; "\b" erases and "\n" confirms.
void PostText(std::string_view text);
/// Typed text goes to this one listener.
void SetTextListener(Callback<const std::string&> listener);

/// The object of the topmost graphic that takes the pointer at this point, if any.
Object* HitTest(Vec2 screenPoint);

/// Oldest first.
std::vector<Touch> Touches();
Vec2 MousePosition();

/// For the runtime: delivers what has been posted, and forgets everything.
void Dispatch();
void Reset();

} // namespace input

} // namespace engine
