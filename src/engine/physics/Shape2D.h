#pragma once

#include "engine/core/Math.h"

#include <array>

namespace engine {

/// A circle or an oriented box, placed in the world's x-y plane.
class Shape2D {
public:
    static Shape2D Circle(Vec2 center, float radius);
    /// `halfX` and `halfY` lead from the centre to the middles of two neighbouring sides, in either handedness.
    static Shape2D Box(Vec2 center, Vec2 halfX, Vec2 halfY);

    bool Overlaps(const Shape2D& other) const;
    /// A point inside the shape is its own nearest point.
    Vec2 ClosestPoint(Vec2 point) const;

private:
    /// The nearest points of this shape and the other; they coincide where the two overlap.
    std::array<Vec2, 2> NearestPoints(const Shape2D& other) const;

    std::array<Vec2, 4> m_Corners{};
    int m_CornerCount = 1;
    float m_Radius = 0;
    Vec2 m_Center{0};
    float m_BoundingRadius = 0;
};

} // namespace engine
