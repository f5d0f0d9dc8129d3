#pragma once

#include <any>

class PathPoint;

/// A two-way connection between two points, shared by both. It does not add itself to them.
class PathLink {
public:
    /// A `cost` of 0 or less means the distance between the ends.
    PathLink(PathPoint* ppA, PathPoint* ppB, float cost);

    /// The end that is not the given one; null when that is neither end.
    PathPoint* GetOtherSidePath(const PathPoint* ppoint) const;
    PathPoint* GetOtherPath(int pathIndex) const;

    PathPoint* const pathPointA;
    PathPoint* const pathPointB;
    int PathIndexA = 0;
    int PathIndexB = 0;
    float Cost = 0;
    float CostAtoB = 0;
    float CostBtoA = 0;
    /// A closed link is never passed.
    bool IsClose = false;
    /// Free for the graph's owner.
    int TagNo = 0;
    std::any TagObj;
};
