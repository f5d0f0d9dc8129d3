#pragma once

#include "engine/core/Math.h"

#include <array>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <vector>

/// Where the numbers and marks of a fight start, so that any two that show at once keep a clear gap between their
/// inks, wide enough that they never read as one: a third of the height of a digit of the smaller. All of them rise by
/// the same curve for the same time, so a later one gains on an earlier one; a place is free only if it keeps that gap
/// for the whole of the shorter life.
namespace marks {

/// How much of a digit's height is kept clear between two marks.
inline constexpr float GapOfDigit = 1.f / 3;

struct Showing {
    /// Where it started to rise.
    engine::Vec2 start{0};
    /// Its ink about its place.
    engine::Rect ink;
    /// The height of a digit of its text.
    float digit = 0;
    /// How far through its life it is, from 0 to 1.
    float progress = 0;
};

/// Where a mark's ink is now, and the height and width of a digit "0" of its text, in the same units.
struct Ink {
    engine::Rect rect;
    float digit = 0;
    float digitWidth = 0;
};

/// How the stage's picture shows the place about a blow.
struct View {
    /// The sides of the picture, as they lie on the plane from `eye`, from the foot of the picture up: on each of its
    /// rows, where its left and its right side show the plane. All of the plane is in sight without them.
    std::span<const std::array<engine::Vec2, 2>> sides;
    engine::Vec2 eye{0};
    /// How far the picture moves across while a mark rises: what it leaves behind is not in sight at the end.
    float drift = 0;
    /// The highest row in sight on the whole width of the picture.
    float top = std::numeric_limits<float>::infinity();
    /// How long the picture shows a unit across against a unit up, where it shows it shortest near the blow: the bend
    /// of the horizon narrows the picture towards its foot.
    float narrowing = 1;
    /// Where the controls drawn over the picture hide the plane, for as long as a mark rises: no ink may lie there.
    std::vector<engine::Rect> covered;
};

/// The room that a new one has about its blow.
struct Room {
    /// Those on show, to keep clear of.
    std::span<const Showing> showing;
    /// What the picture shows, to stay in.
    View view;
};

/// The least and the most x of the plane that the picture shows on every row from `bottom` up to `top`, to the end of a
/// mark's rise. On each row between two of the sides' rows, a side is where the line between those two crosses it; the
/// sides do not always rise on the bent picture from row to row, so every row counts.
std::pair<float, float> Across(const View& view, float bottom, float top);

/// How far from its blow a mark's ink may start, in widths of a digit "0" of its text, as the picture shows both.
inline constexpr float ReachOfDigits = 3;

/// How far a mark has risen at that point of its life.
engine::Vec2 Risen(float progress);
/// What must stay clear between two marks whose digits are so tall.
float Clearance(float digit, float otherDigit);
/// Where a mark with this ink starts for a blow at `xy`, its digit "0" being `digit` wide and tall. It always has a
/// place, which, first of all, keeps its ink wholly in sight and clear of what covers the picture for all its rise;
/// then brings its ink within its reach of the blow, or, where the edge or a cover leaves no room there, of the nearest
/// point that has room; then keeps its clearance from all those showing while it lives, as the picture shows them, and
/// then lies as near its own place above the blow as may be, rather above than below. Where no place within reach keeps
/// its clearance, it takes the one there that comes least into the others.
struct Place {
    engine::Vec2 at{0};
    /// Whether it keeps its clearance from all.
    bool isClear = true;
};
Place FreePlace(engine::Vec2 xy, const engine::Rect& ink, engine::Vec2 digit, std::span<const Showing> showing,
                const View& view = {});

/// The distance between the nearest points of the two; when they overlap, less than zero by as much as one would have
/// to move, along one axis, to clear the other.
float Gap(const engine::Rect& a, const engine::Rect& b);

/// Where a point of the plane of the marks is seen; a smooth map that moves nothing onto anything else.
using Seen = std::function<engine::Vec2(engine::Vec2)>;

/// Of the marks on show, the two whose gap falls shortest of their clearance. Gaps and digits are measured as seen,
/// the gap between the nearest points of the two, or, without a map, in the plane of the marks.
struct Closest {
    float gap = std::numeric_limits<float>::infinity();
    float clearance = 0;
    /// The height of a digit of the smaller of the two.
    float digit = 0;
    /// Whether any two were on show.
    bool seen = false;
    /// How far the gap reaches beyond the clearance: less than zero when it falls short, endless when none was seen.
    float Margin() const { return gap - clearance; }
    bool IsClear() const { return Margin() >= 0; }
};
Closest ClosestPair(std::span<const Ink> inks, const Seen& seen = {});

} // namespace marks
