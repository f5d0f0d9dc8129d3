#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <array>
#include <concepts>
#include <span>

/// Plane geometry in single precision.
namespace MathUtil {

inline constexpr float PI = 3.1415927f;
inline constexpr float DIV_180 = 0.0055555557f;
inline constexpr float DIV_PI = 0.31830987f;

template <std::floating_point Real>
constexpr Real DegToRad(Real degree) {
    return degree * Real{PI} * Real{DIV_180};
}

template <std::floating_point Real>
constexpr Real RadToDeg(Real radian) {
    return radian * 180 * Real{DIV_PI};
}

/// Wraps each component into [0, 360).
glm::vec2 AngleRange360(glm::vec2 angle);
glm::vec3 AngleRange360(glm::vec3 angle);

/// Positive when `lp21` and `lp22` lie on the same side of the line through `lp11` and `lp12`, negative on opposite
/// sides, 0 when either lies on it or within a hair of it.
int CheckCrossLine(glm::vec2 lp11, glm::vec2 lp12, glm::vec2 lp21, glm::vec2 lp22);

/// Edges count as inside.
bool IsInsideRect(glm::vec2 pos, glm::vec2 rectMin, glm::vec2 rectMax);
bool IsInsideTriangle(glm::vec2 pos, const std::array<glm::vec2, 3>& tpos);
/// `oval` holds the half-axes; `point` is relative to the centre.
bool IsInsideOval(glm::vec2 oval, glm::vec2 point);
/// By the non-zero winding rule, over the corners `start` to `end` inclusive or over all of them.
bool IsInsidePoly(glm::vec2 pos, std::span<const glm::vec2> poly, int start, int end);
bool IsInsidePoly(glm::vec2 pos, std::span<const glm::vec2> poly);

/// Where two lines cross: -1 within both segments, 1 outside one, 0 (and `pcross` untouched) when they are parallel.
int GetCrossPoint(glm::vec2 lp11, glm::vec2 lp12, glm::vec2 lp21, glm::vec2 lp22, glm::vec2& pcross);
/// Where two circles cross: 2, or 0 (and `poslist` untouched) when they do not.
int GetCrossPointRounds(glm::vec2 pos1, float radius1, glm::vec2 pos2, float radius2, std::array<glm::vec2, 2>& poslist);

/// The point that divides a segment in the ratio of the distances from `pos` to its ends. It is near `pos`, but it is not
/// the perpendicular foot.
glm::vec3 GetPointOnLine(glm::vec3 linep1, glm::vec3 linep2, glm::vec3 pos);
/// The distance from `pos` to that point, which goes to `calcpos`.
float GetNearPointOnLine(glm::vec3 linep1, glm::vec3 linep2, glm::vec3 pos, glm::vec3& calcpos);
float GetNearPointOnLine2D(glm::vec2 linep1, glm::vec2 linep2, glm::vec2 pos, glm::vec2& calcpos);
float GetDistancePointAndLine(glm::vec3 linep1, glm::vec3 linep2, glm::vec3 pos);

} // namespace MathUtil
