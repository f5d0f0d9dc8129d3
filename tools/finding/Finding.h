#pragma once

#include "engine/scene/Object.h"

#include <optional>
#include <vector>

namespace engine {
struct TracedShape;
} // namespace engine

/// Finds things on the screen by name. It needs only the engine, so that the driver and the unit tests of any layer
/// share it. Points are screen pixels, y up.
namespace finger {

/// The active objects that a name stands for, back to front. "a/b" is a b anywhere below an a; "row[2]" is only the
/// third row (-1 the last); "=Explore" is a text that reads so, with "_" for a space.
std::vector<engine::Object*> FindAll(std::string_view name);
/// The frontmost of those, if any.
engine::Object* Find(std::string_view name);
/// Throws when there is none.
engine::Object& Require(std::string_view name);

/// Throws for an object that is not on a canvas.
engine::Rect ScreenRect(const engine::Object& element);
/// A rectangle in the element's own space, on the screen.
engine::Rect ScreenRect(const engine::Object& element, const engine::Rect& local);
/// All texts that the object and its active descendants show, joined by spaces.
std::string TextOf(const engine::Object& object);

/// Where the tutorial's hand points, as the renderer paints it: the centre of its pulse, and the fingertip of the hand
/// on show, where the ink of its picture, which points up, reaches furthest, wherever the hand has turned and bounced
/// to.
struct Pointing {
    engine::Vec2 pulse;
    /// Where it is painted; where the picture is placed when it paints nothing there, cut off or transparent.
    engine::Vec2 fingertip;
    /// How opaque the fingertip is painted: 0 for a hand that is not seen.
    float alpha;
    /// The longer side of what the hand paints, 0 when it paints nothing.
    float size;
    const engine::Object* hand;
};
/// While the tutorial's hand shows, in the present frame, which it then traces and keeps in `traced` if given. Throws
/// for a hand without a picture, and when more than one shows.
std::optional<Pointing> TutorialHand(std::vector<engine::TracedShape>* traced = nullptr);
/// The same in a frame traced already.
std::optional<Pointing> TutorialHand(const std::vector<engine::TracedShape>& frame);

} // namespace finger
