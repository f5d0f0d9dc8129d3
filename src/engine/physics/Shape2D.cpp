/*
 * Represents circles and boxes alike, as one or four corners with a radius around them, so that
 * one Box2D distance query serves each pairing. Overlap and closest point both derive from that
 * query, after a cheap test of bounding circles.
 */
#include "engine/physics/Shape2D.h"

#include <box2d/b2_distance.h>

namespace engine {
namespace {

constexpr float TouchingDistance = 1e-5f;

} // namespace

Shape2D Shape2D::Circle(Vec2 center, float radius) {
    Shape2D circle;
    circle.m_Corners[0] = circle.m_Center = center;
    circle.m_Radius = circle.m_BoundingRadius = radius;
    return circle;
}

Shape2D Shape2D::Box(Vec2 center, Vec2 halfX, Vec2 halfY) {
    Shape2D box;
    box.m_Corners = {center - halfX - halfY, center + halfX - halfY, center + halfX + halfY, center - halfX + halfY};
    box.m_CornerCount = 4;
    box.m_Center = center;
    // The axes need not be perpendicular, so the two diagonals can differ and the longer one has
    // to count.
    box.m_BoundingRadius = std::max(glm::length(halfX + halfY), glm::length(halfX - halfY));
    return box;
}

bool Shape2D::Overlaps(const Shape2D& other) const {
    const float dx = other.m_Center.x - m_Center.x;
    const float dy = other.m_Center.y - m_Center.y;
    const float reach = m_BoundingRadius + other.m_BoundingRadius;
    // Compares squares to save the root: two circles of radius 1 with centres 3 apart give 9 > 4
    // and cannot touch.
    if (dx * dx + dy * dy > reach * reach)
        return false;
    const auto [own, others] = NearestPoints(other);
    return glm::distance(own, others) < TouchingDistance;
}

Vec2 Shape2D::ClosestPoint(Vec2 point) const {
    const Shape2D dot = Circle(point, 0);
    // Inside the shape the query would not give the point itself back, hence the separate case.
    return Overlaps(dot) ? point : NearestPoints(dot)[0];
}

std::array<Vec2, 2> Shape2D::NearestPoints(const Shape2D& other) const {
    const auto describe = [](const Shape2D& shape, b2DistanceProxy& proxy, std::array<b2Vec2, 4>& corners) {
        std::ranges::transform(shape.m_Corners, corners.begin(), [](Vec2 p) { return b2Vec2(p.x, p.y); });
        proxy.Set(corners.data(), shape.m_CornerCount, shape.m_Radius);
    };
    // The proxies keep pointers to these arrays, which must therefore live until b2Distance has
    // returned.
    std::array<b2Vec2, 4> ownCorners, otherCorners;
    b2DistanceInput input;
    describe(*this, input.proxyA, ownCorners);
    describe(other, input.proxyB, otherCorners);
    // The corners are in world coordinates already.
    input.transformA.SetIdentity();
    input.transformB.SetIdentity();
    input.useRadii = true;

    // A count of zero tells Box2D that there is no earlier result to start from.
    b2SimplexCache cache{};
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    return {Vec2(output.pointA.x, output.pointA.y), Vec2(output.pointB.x, output.pointB.y)};
}

} // namespace engine
