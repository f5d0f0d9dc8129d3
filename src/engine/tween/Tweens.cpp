/*
 * Builds tweens for an object's place, size, scale and angles, along with the general ones for
 * plain values, timers and sequences. Each factory ends in `Custom`, which hands a `begin`
 * function to `TweenNode::Start`. `begin` reads the start value when the tween begins, not when
 * the factory is called, and returns the function that applies a progress. Those functions hold
 * the object by reference, so the object is also passed as the owner. `Property` pairs let one
 * helper serve world, local and anchored values alike.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Random.h"
#include "engine/scene/Object.h"
#include "engine/tween/TweenNode.h"

namespace engine::tween {
namespace {

/// A vector property of an object.
template <class Vector>
struct Property {
    Vector (Object::*get)() const;
    void (Object::*set)(Vector);
};

constexpr Property<Vec3> WorldPlace{&Object::Position, &Object::SetPosition};
constexpr Property<Vec3> LocalPlace{&Object::LocalPosition, &Object::SetLocalPosition};
constexpr Property<Vec3> Scaling{&Object::LocalScale, &Object::SetLocalScale};
constexpr Property<Vec3> Turning{&Object::LocalEuler, &Object::SetLocalEuler};
constexpr Property<Vec2> AnchoredPlace{&Object::AnchoredPosition, &Object::SetAnchoredPosition};
constexpr Property<Vec2> Sizing{&Object::SizeDelta, &Object::SetSizeDelta};

// Tweens all components at once. `bind_front` ties the getter and setter to the object, so `To`
// can call them as plain functions.
template <class Vector>
Tween Whole(Object& object, Property<Vector> property, Vector to, float seconds) {
    return To(&object, std::bind_front(property.get, &object), std::bind_front(property.set, &object), to, seconds);
}

template <class Vector>
Tween OneAxis(Object& object, Property<Vector> property, Axis axis, float to, float seconds) {
    // Clamps the axis to the vector's last component: `Axis::Z` on a `Vec2` gives min(2, 1) = 1,
    // not an index past its end.
    const int index = std::min(static_cast<int>(axis), Vector::length() - 1);
    const auto get = [&object, property, index] { return (object.*property.get)()[index]; };
    // Reads the whole vector again at each step and replaces one component. Tweens of X and Y can
    // thus run together without undoing each other's changes.
    const auto set = [&object, property, index](float value) {
        Vector whole = (object.*property.get)();
        whole[index] = value;
        (object.*property.set)(whole);
    };
    return To(&object, get, set, to, seconds);
}

Tween JumpIn(Object& object, Property<Vec3> place, Vec3 to, float power, int jumps, float seconds) {
    const auto begin = [=, &object] {
        return [=, &object, from = (object.*place.get)()](float t) {
            // `arc` runs from 0 to 1 within each hop, and 4 * arc * (1 - arc) peaks at 1 halfway.
            // With two jumps, t = 0.25 gives arc 0.5 and the full lift of `power`, while t = 0.5
            // gives arc 0 and touches the line. Fewer than one jump counts as one.
            const float arc = glm::fract(t * static_cast<float>(std::max(jumps, 1)));
            (object.*place.set)(t == 1 ? to : Lerp(from, to, t) + Vec3(0, 4 * arc * (1 - arc) * power, 0));
        };
    };
    // Replaces a node's default `OutQuad`, which would ease the flight as a whole and make later
    // hops slower than earlier ones.
    return Custom(&object, seconds, begin).SetEase(Ease::Linear);
}

/// A Catmull-Rom curve through `points`, flattened so that it can be walked by distance.
class Curve {
public:
    // Needs at least one point. The braces give each vector one element, so both start level and
    // stay the same length: `m_Distances[i]` is the length walked up to `m_Points[i]`.
    explicit Curve(const std::vector<Vec3>& points) : m_Points{points.front()}, m_Distances{0} {
        constexpr int Pieces = 12;
        const size_t last = points.size() - 1;
        for (size_t i = 0; i < last; ++i) {
            // A segment runs from b to c, with a and d as neighbours that shape its bend. At
            // either end of the path the missing neighbour is replaced by the end point itself.
            const Vec3 a = points[i > 0 ? i - 1 : 0], b = points[i], c = points[i + 1],
                       d = points[std::min(i + 2, last)];
            for (int piece = 1; piece <= Pieces; ++piece) {
                const float t = static_cast<float>(piece) / Pieces;
                // The polynomial gives b at t = 0 and c at t = 1, so adjoining segments meet.
                const Vec3 point =
                    b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a)));
                // The distance is taken before the push, while `back()` is still the previous
                // point.
                m_Distances.push_back(m_Distances.back() + glm::distance(point, m_Points.back()));
                // Stores c itself for the last piece, so that rounding can't move the curve off a
                // given point.
                m_Points.push_back(piece == Pieces ? c : point);
            }
        }
    }

    // Finds the piece that holds the wanted distance and interpolates inside it. With distances 0,
    // 2 and 5, progress 0.6 means distance 3, which lies a third of the way from the second point
    // to the third. Progress outside 0 to 1 stays at an end.
    Vec3 At(float progress) const {
        const float distance = Clamp01(progress) * m_Distances.back();
        // `upper_bound` finds the first strictly greater distance. `next` is therefore at least 1,
        // and pieces of no length are skipped, which keeps the divisor below above zero.
        const auto next = static_cast<size_t>(std::ranges::upper_bound(m_Distances, distance) - m_Distances.begin());
        if (next == m_Points.size())
            return m_Points.back();
        const float before = m_Distances[next - 1];
        return Lerp(m_Points[next - 1], m_Points[next], (distance - before) / (m_Distances[next] - before));
    }

private:
    std::vector<Vec3> m_Points;
    std::vector<float> m_Distances;
};

// The object's place at the beginning becomes the first point of the lambda's own copy, hence
// `mutable`. With no points given, the curve is that single place and the object stays there.
Tween PathIn(Object& object, Property<Vec3> place, std::vector<Vec3> points, float seconds) {
    return Custom(&object, seconds, [&object, place, points = std::move(points)]() mutable {
        points.insert(points.begin(), (object.*place.get)());
        return [&object, place, curve = Curve(points)](float t) { (object.*place.set)(curve.At(t)); };
    });
}

} // namespace

Tween Custom(const Tracked* owner, float seconds, std::function<Apply()> begin) {
    return TweenNode::Start(owner, seconds, std::move(begin));
}
Tween Sequence(const Tracked* owner) {
    return Custom(owner, 0, {}).SetEase(Ease::Linear);
}
Tween Delay(const Tracked* owner, float seconds, std::function<void()> callback) {
    return Custom(owner, seconds, {}).OnComplete(std::move(callback));
}
void KillAll(const Tracked* owner) {
    TweenNode::KillAll(owner);
}

Tween Float(const Tracked* owner, float from, float to, float seconds, std::function<void(float)> set) {
    return To(owner, [from] { return from; }, std::move(set), to, seconds);
}

// The span is taken in double, as the difference of two `int64_t` values could overflow. Steps
// round to the nearest integer: from 0 to 10, t = 0.25 gives 2.5 and sets 3. The end sets `to`
// directly, since a double can't hold each large integer exactly.
Tween Integer(const Tracked* owner, int64_t from, int64_t to, float seconds, std::function<void(int64_t)> set) {
    const double span = static_cast<double>(to) - static_cast<double>(from);
    return Custom(owner, seconds, [=] { return [=](float t) { set(t == 1 ? to : from + std::llround(span * t)); }; });
}

Tween Move(Object& object, Vec3 to, float seconds) {
    return Whole(object, WorldPlace, to, seconds);
}
Tween Move(Object& object, Axis axis, float to, float seconds) {
    return OneAxis(object, WorldPlace, axis, to, seconds);
}
Tween LocalMove(Object& object, Vec3 to, float seconds) {
    return Whole(object, LocalPlace, to, seconds);
}
Tween LocalMove(Object& object, Axis axis, float to, float seconds) {
    return OneAxis(object, LocalPlace, axis, to, seconds);
}
Tween AnchoredMove(Object& object, Vec2 to, float seconds) {
    return Whole(object, AnchoredPlace, to, seconds);
}
Tween AnchoredMove(Object& object, Axis axis, float to, float seconds) {
    return OneAxis(object, AnchoredPlace, axis, to, seconds);
}
Tween SizeDelta(Object& object, Vec2 to, float seconds) {
    return Whole(object, Sizing, to, seconds);
}
Tween LocalScale(Object& object, Vec3 to, float seconds) {
    return Whole(object, Scaling, to, seconds);
}
Tween LocalScale(Object& object, Axis axis, float to, float seconds) {
    return OneAxis(object, Scaling, axis, to, seconds);
}
Tween LocalRotate(Object& object, Vec3 toDegrees, float seconds) {
    return Whole(object, Turning, toDegrees, seconds);
}
Tween Jump(Object& object, Vec3 to, float power, int jumps, float seconds) {
    return JumpIn(object, WorldPlace, to, power, jumps, seconds);
}
Tween LocalJump(Object& object, Vec3 to, float power, int jumps, float seconds) {
    return JumpIn(object, LocalPlace, to, power, jumps, seconds);
}
Tween Path(Object& object, std::vector<Vec3> points, float seconds) {
    return PathIn(object, WorldPlace, std::move(points), seconds);
}
Tween LocalPath(Object& object, std::vector<Vec3> points, float seconds) {
    return PathIn(object, LocalPlace, std::move(points), seconds);
}

Tween Shake(Object& object, float seconds, Vec2 strength, int vibrato) {
    const auto begin = [=, &object] {
        // Half a second at a vibrato of 10 gives 5 swings. At least 2 are needed for one offset
        // between the two resting ends.
        const int swings = std::max(static_cast<int>(seconds * static_cast<float>(vibrato)), 2);
        std::vector<Vec2> offsets(swings + 1, Vec2(0));
        float angle = random::Range(0.0f, 2 * Pi);
        for (int i = 1; i < swings; ++i) {
            // Turns by half a circle, give or take a quarter, so that each swing heads roughly to
            // the opposite side.
            angle += Pi + random::Range(-Pi / 2, Pi / 2);
            // With 5 swings the strength falls from 1 at the first offset to 0.4 at the fourth.
            const float fade = 1 - static_cast<float>(i - 1) / static_cast<float>(swings);
            offsets[i] = Vec2(std::cos(angle), std::sin(angle)) * strength * fade;
        }
        return [&object, swings, offsets, rest = object.LocalPosition()](float t) {
            const float place = Clamp01(t) * static_cast<float>(swings);
            // At t = 1 `place` equals `swings`. The clamp keeps `swing + 1` inside the array, and
            // the result is the last offset, which is zero.
            const int swing = std::min(static_cast<int>(place), swings - 1);
            object.SetLocalPosition(
                rest + Vec3(Lerp(offsets[swing], offsets[swing + 1], place - static_cast<float>(swing)), 0));
        };
    };
    return Custom(&object, seconds, begin).SetEase(Ease::Linear);
}

} // namespace engine::tween
