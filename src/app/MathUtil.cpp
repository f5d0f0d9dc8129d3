/*
 * Answers containment, crossing and near-point questions in plane geometry, without keeping state
 * between calls. The side tests rest on the sign of the 2D cross product, which CheckCrossLine
 * compares for two points and IsInsideTriangle applies to its three edges. The near-point
 * functions all go through GetPointOnLine.
 */
#include "app/MathUtil.h"

#include "app/Saturate.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace MathUtil {

using engine::Vec2;
using engine::Vec3;

namespace {

float Wrap360(float angle) {
    // Rounding down, not toward zero, brings negative angles up: -90 / 360 floors to -1, which
    // gives 270.
    const float wrapped = angle - std::floor(angle / 360) * 360;
    return wrapped < 360 ? wrapped : 0; // A tiny negative angle rounds up to a full turn.
}

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

} // namespace

Vec2 AngleRange360(Vec2 angle) {
    return {Wrap360(angle.x), Wrap360(angle.y)};
}

Vec3 AngleRange360(Vec3 angle) {
    return {Wrap360(angle.x), Wrap360(angle.y), Wrap360(angle.z)};
}

int CheckCrossLine(Vec2 lp11, Vec2 lp12, Vec2 lp21, Vec2 lp22) {
    const Vec2 direction = lp11 - lp12;
    return Saturate(Cross(direction, lp21 - lp11) * Cross(direction, lp22 - lp11));
}

bool IsInsideRect(Vec2 pos, const engine::Rect& rect) {
    return rect.x <= pos.x && pos.x <= rect.Max().x && rect.y <= pos.y && pos.y <= rect.Max().y;
}

bool IsInsideTriangle(Vec2 pos, const std::array<Vec2, 3>& tpos) {
    const auto& [p0, p1, p2] = tpos;
    // Corners on one line must be refused first: if all three coincide, each side test yields 0
    // and any point would pass. After that, 0 means on an edge and counts as inside.
    return Cross(p0 - p2, p0 - p1) != 0 && CheckCrossLine(p0, p1, p2, pos) >= 0 &&
           CheckCrossLine(p0, p2, p1, pos) >= 0 && CheckCrossLine(p1, p2, p0, pos) >= 0;
}

bool IsInsideOval(Vec2 oval, Vec2 point) {
    return point.x * point.x / (oval.x * oval.x) + point.y * point.y / (oval.y * oval.y) <= 1;
}

bool IsInsidePoly(Vec2 pos, std::span<const Vec2> poly, int start, int end) {
    // This also catches an empty polygon, for which the overload below passes -1 as the end,
    // before the last corner is read.
    if (start < 0 || end < start || end >= std::ssize(poly))
        return false;
    const auto corners =
        poly.subspan(static_cast<size_t>(start), static_cast<size_t>(end) - static_cast<size_t>(start) + 1);
    int winding = 0;
    // Starting from the last corner includes the edge that closes the polygon.
    Vec2 from = corners.back();
    for (const Vec2 to : corners) {
        const bool fromAbove = from.y >= pos.y;
        // An end level with the point counts as above, so a corner shared by two edges is not
        // counted twice. Horizontal edges drop out, which keeps the division below from having a
        // zero divisor.
        if (fromAbove != (to.y >= pos.y)) {
            const bool fromRight = from.x >= pos.x;
            // When both ends lie on the same side of the point, that side is the answer; only
            // otherwise is the crossing computed.
            const bool crossesRight = fromRight == (to.x >= pos.x)
                                          ? fromRight
                                          : from.x + (to.x - from.x) * (pos.y - from.y) / (to.y - from.y) >= pos.x;
            if (crossesRight)
                winding += fromAbove ? -1 : 1;
        }
        from = to;
    }
    return winding != 0;
}

bool IsInsidePoly(Vec2 pos, std::span<const Vec2> poly) {
    return IsInsidePoly(pos, poly, 0, static_cast<int>(poly.size()) - 1);
}

int GetCrossPoint(Vec2 lp11, Vec2 lp12, Vec2 lp21, Vec2 lp22, Vec2& pcross) {
    const Vec2 d1 = lp12 - lp11;
    const Vec2 d2 = lp22 - lp21;
    const float den = Cross(d2, d1);
    if (den == 0)
        return 0;
    // The positions along each segment, 0 at its start and 1 at its end. For (0,0)-(2,0) and
    // (1,-1)-(1,1) both are 0.5, and the crossing is (1,0).
    const float t = Cross(d2, lp21 - lp11) / den;
    const float s = Cross(d1, lp21 - lp11) / den;
    pcross = lp11 + d1 * t;
    return 0 <= t && t <= 1 && 0 <= s && s <= 1 ? -1 : 1;
}

int GetCrossPointRounds(Vec2 pos1, float radius1, Vec2 pos2, float radius2, std::array<Vec2, 2>& poslist) {
    const float d = glm::distance(pos1, pos2);
    // Rejects circles that are too far apart, nested or concentric. Touching circles pass and
    // still report 2, with both points at or close to the same spot.
    if (radius1 == 0 || radius2 == 0 || d == 0 || d > radius1 + radius2 || d < std::abs(radius1 - radius2))
        return 0;
    // Law of cosines for the angle at the first centre: radii 3 and 4 at distance 5 give 18 / 30 =
    // 0.6.
    const float cosine = (radius1 * radius1 + d * d - radius2 * radius2) / (2 * radius1 * d);
    // Rounding can push the cosine just past 1, where acos would return NaN.
    const float spread = std::acos(std::clamp(cosine, -1.0f, 1.0f));
    const float heading = std::atan2(pos2.y - pos1.y, pos2.x - pos1.x);
    const auto pointAt = [&](float angle) { return pos1 + radius1 * Vec2(std::cos(angle), std::sin(angle)); };
    poslist = {pointAt(heading + spread), pointAt(heading - spread)};
    return 2;
}

Vec3 GetPointOnLine(Vec3 linep1, Vec3 linep2, Vec3 pos) {
    const float d1 = glm::distance(pos, linep1);
    const float d2 = glm::distance(pos, linep2);
    // With distances 1 and 3 the point lies a quarter of the way from linep1. The sum is 0 only
    // when both ends coincide with pos, and dividing would then give NaN.
    return d1 + d2 <= 0 ? pos : linep1 + (linep2 - linep1) * (d1 / (d1 + d2));
}

float GetNearPointOnLine(Vec3 linep1, Vec3 linep2, Vec3 pos, Vec3& calcpos) {
    calcpos = GetPointOnLine(linep1, linep2, pos);
    return glm::distance(pos, calcpos);
}

float GetNearPointOnLine2D(Vec2 linep1, Vec2 linep2, Vec2 pos, Vec2& calcpos) {
    calcpos = Vec2(GetPointOnLine({linep1, 0}, {linep2, 0}, {pos, 0}));
    return glm::distance(pos, calcpos);
}

float GetDistancePointAndLine(Vec3 linep1, Vec3 linep2, Vec3 pos) {
    return glm::distance(pos, GetPointOnLine(linep1, linep2, pos));
}

} // namespace MathUtil
