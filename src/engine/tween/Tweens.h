#pragma once

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

#include <vector>

namespace engine {

class Object;

/// Makes tweens. Each is owned by its first argument, and reads its start value when it begins to play.
namespace tween {

/// Applies a change at a progress that runs from 0 to 1, and beyond those for the back eases.
using Apply = std::function<void(float progress)>;

/// What all others are made of: `begin` runs when the tween begins, and answers how to apply it.
Tween Custom(const Tracked* owner, float seconds, std::function<Apply()> begin);

Tween Sequence(const Tracked* owner);
/// A timer.
Tween Delay(const Tracked* owner, float seconds, std::function<void()> callback);
/// Kills every tween of that owner.
void KillAll(const Tracked* owner);

/// Any float, vector or colour, from what `get` answers to exactly `to`.
template <class T, class Get, class Set>
Tween To(const Tracked* owner, Get get, Set set, T to, float seconds) {
    return Custom(owner, seconds,
                  [=] { return [=, from = T(get())](float t) { set(t == 1 ? to : Lerp(from, to, t)); }; });
}

Tween Float(const Tracked* owner, float from, float to, float seconds, std::function<void(float)> set);
Tween Integer(const Tracked* owner, int64_t from, int64_t to, float seconds, std::function<void(int64_t)> set);

/// Anything with `Alpha()` and `SetAlpha()`.
template <class T>
Tween Fade(T& target, float to, float seconds) {
    return To(&target, [&target] { return target.Alpha(); }, [&target](float v) { target.SetAlpha(v); }, to, seconds);
}

/// Anything with `Tint()` and `SetTint()`.
template <class T>
Tween Tint(T& target, Color to, float seconds) {
    return To(&target, [&target] { return target.Tint(); }, [&target](Color v) { target.SetTint(v); }, to, seconds);
}

/// Anything with `FillAmount()` and `SetFillAmount()`.
template <class T>
Tween Fill(T& target, float to, float seconds) {
    return To(
        &target, [&target] { return target.FillAmount(); }, [&target](float v) { target.SetFillAmount(v); }, to,
        seconds);
}

enum class Axis { X, Y, Z };

Tween Move(Object& object, Vec3 to, float seconds);
Tween Move(Object& object, Axis axis, float to, float seconds);
Tween LocalMove(Object& object, Vec3 to, float seconds);
Tween LocalMove(Object& object, Axis axis, float to, float seconds);
Tween AnchoredMove(Object& object, Vec2 to, float seconds);
Tween AnchoredMove(Object& object, Axis axis, float to, float seconds);
Tween SizeDelta(Object& object, Vec2 to, float seconds);
Tween LocalScale(Object& object, Vec3 to, float seconds);
Tween LocalScale(Object& object, Axis axis, float to, float seconds);
/// Turns by the plain difference of the angles, so 0 to 360 is a full turn.
Tween LocalRotate(Object& object, Vec3 toDegrees, float seconds);

/// Travels in a straight line, lifted by `jumps` arcs that are `power` high. Linear unless an ease is set.
Tween Jump(Object& object, Vec3 to, float power, int jumps, float seconds);
Tween LocalJump(Object& object, Vec3 to, float power, int jumps, float seconds);
/// Shakes the local position in x and y, `vibrato` times a second, fading out, and ends where it began.
Tween Shake(Object& object, float seconds, Vec2 strength, int vibrato = 10);
/// Follows a Catmull-Rom curve from where the object is through the points, at an even pace.
Tween Path(Object& object, std::vector<Vec3> points, float seconds);
Tween LocalPath(Object& object, std::vector<Vec3> points, float seconds);

} // namespace tween

} // namespace engine
