#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <span>

/// Where the numbers and marks of a fight start, so that none covers another while both show. All of them rise by
/// the same curve for the same time, so a later one gains on an earlier one; a place is free only if it stays clear
/// for the whole of the shorter life.
namespace marks {

struct Showing {
    /// Where it started to rise.
    engine::Vec2 start{0};
    /// Its ink about its place.
    engine::Rect ink;
    /// How far through its life it is, from 0 to 1.
    float progress = 0;
};

/// How far a mark has risen at that point of its life.
engine::Vec2 Risen(float progress);
/// The nearest place to `xy` where a mark with this ink covers none of those showing while it lives, rather above than
/// below, and where it stays in sight; where there is none close by, the one where it covers least.
engine::Vec2 FreePlace(engine::Vec2 xy, const engine::Rect& ink, std::span<const Showing> showing,
                       const std::optional<engine::Rect>& sight = {});

/// The part of the smaller of the two that the other covers.
float Overlap(const engine::Rect& a, const engine::Rect& b);
/// The greatest `Overlap` of any two.
float WorstOverlap(std::span<const engine::Rect> inks);

} // namespace marks
