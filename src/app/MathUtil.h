#pragma once

#include "engine/core/Math.h"

#include <array>
#include <concepts>
#include <span>

/// Plane geometry in single precision.
namespace MathUtil {

inline constexpr float DIV_180 = 0.0055555557f;
inline constexpr float DIV_PI = 0.31830987f;

template <std::floating_point Real>
constexpr Real DegToRad(Real degree) {
    return degree * Real{engine::Pi} * Real{DIV_180};
}

template <std::floating_point Real>
constexpr Real RadToDeg(Real radian) {
    return radian * 180 * Real{DIV_PI};
}

/// Wraps each component into [0, 360).
engine::Vec2 AngleRange360(engine::Vec2 angle);
engine::Vec3 AngleRange360(engine::Vec3 angle);

/// Positive when `lp21` and `lp22` lie on the same side of the line through `lp11` and `lp12`, negative on opposite
/// sides, 0 when either lies on it or within a hair of it.
int CheckCrossLine(engine::Vec2 lp11, engine::Vec2 lp12, engine::Vec2 lp21, engine::Vec2 lp22);

/// Edges count as inside.
bool IsInsideRect(engine::Vec2 pos, const engine::Rect& rect);
bool IsInsideTriangle(engine::Vec2 pos, const std::array<engine::Vec2, 3>& tpos);
/// `oval` holds the half-axes; `point` is relative to the centre.
bool IsInsideOval(engine::Vec2 oval, engine::Vec2 point);
/// By the non-zero winding rule, over the corners `start` to `end` inclusive or over all of them.
bool IsInsidePoly(engine::Vec2 pos, std::span<const engine::Vec2> poly, int start, int end);
bool IsInsidePoly(engine::Vec2 pos, std::span<const engine::Vec2> poly);

/// Where two lines cross: -1 within both segments, 1 outside one, 0 (and `pcross` untouched) when they are parallel.
int GetCrossPoint(engine::Vec2 lp11, engine::Vec2 lp12, engine::Vec2 lp21, engine::Vec2 lp22, engine::Vec2& pcross);
/// Where two circles cross: 2, or 0 (and `poslist` untouched) when they do not.
int GetCrossPointRounds(engine::Vec2 pos1, float radius1, engine::Vec2 pos2, float radius2,
                        std::array<engine::Vec2, 2>& poslist);

/// The point that divides a segment in the ratio of the distances from `pos` to its ends. It is near `pos`, but it is
/// not the perpendicular foot.
engine::Vec3 GetPointOnLine(engine::Vec3 linep1, engine::Vec3 linep2, engine::Vec3 pos);
/// The distance from `pos` to that point, which goes to `calcpos`.
float GetNearPointOnLine(engine::Vec3 linep1, engine::Vec3 linep2, engine::Vec3 pos, engine::Vec3& calcpos);
float GetNearPointOnLine2D(engine::Vec2 linep1, engine::Vec2 linep2, engine::Vec2 pos, engine::Vec2& calcpos);
float GetDistancePointAndLine(engine::Vec3 linep1, engine::Vec3 linep2, engine::Vec3 pos);

} // namespace MathUtil
