/*
 * Joins two points, taking the distance between them as the default cost, and tells which end lies
 * opposite a given one.
 */
#include "app/PathLink.h"

#include "app/PathPoint.h"

#include <glm/geometric.hpp>

PathLink::PathLink(PathPoint* ppA, PathPoint* ppB, float cost)
    : pathPointA(ppA), pathPointB(ppB), PathIndexA(ppA ? ppA->IndexNo : 0), PathIndexB(ppB ? ppB->IndexNo : 0) {
    if (ppA && ppB)
        Cost = CostAtoB = CostBtoA = glm::distance(ppA->position, ppB->position);
    // A given cost replaces Cost alone; CostAtoB and CostBtoA keep the distance.
    if (cost > 0)
        Cost = cost;
}

PathPoint* PathLink::GetOtherSidePath(const PathPoint* ppoint) const {
    if (ppoint == pathPointB)
        return pathPointA;
    return ppoint == pathPointA ? pathPointB : nullptr;
}

PathPoint* PathLink::GetOtherPath(int pathIndex) const {
    // A missing end has index 0 as well, so without the null check it would match a real point 0.
    if (pathPointB && pathIndex == PathIndexB)
        return pathPointA;
    return pathPointA && pathIndex == PathIndexA ? pathPointB : nullptr;
}
