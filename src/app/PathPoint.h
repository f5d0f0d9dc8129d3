#pragma once

#include "app/PathLink.h"
#include "engine/core/Math.h"

#include <any>
#include <memory>
#include <utility>
#include <vector>

/// A point of a graph. Links refer to their ends without owning them, so the points of one graph live and die together
/// in a `PathGraph`.
class PathPoint {
public:
    PathPoint(int pathIdx, engine::Vec3 vec, float cost) : IndexNo(pathIdx), position(vec), Cost(cost) {}
    PathPoint(int pathIdx, float x, float y, float z, float cost) : PathPoint(pathIdx, {x, y, z}, cost) {}
    PathPoint(int pathIdx, float x, float y, float cost) : PathPoint(pathIdx, x, y, 0, cost) {}
    PathPoint(const PathPoint&) = delete;
    PathPoint& operator=(const PathPoint&) = delete;

    /// Links this point to `ppoint`, one way, making the link when none is given. A replaced link keeps its place.
    std::shared_ptr<PathLink> AddLink(PathPoint* ppoint, std::shared_ptr<PathLink> pathLink = nullptr);
    /// Links both ways with one link. Null for the point itself.
    std::shared_ptr<PathLink> AddCrossLink(PathPoint* ppoint, std::shared_ptr<PathLink> pathLink = nullptr);
    /// Removes both directions.
    void RemoveLink(PathPoint* ppoint);
    PathLink* GetLink(const PathPoint* ppoint) const;
    /// The open points at the far end of the links, closed links included.
    std::vector<PathPoint*> GetNeighborPathPoint() const;

    /// The point's place in its graph.
    int IndexNo;
    engine::Vec3 position;
    float Cost;
    /// A closed point is never entered.
    bool IsClose = false;
    /// Each link under the `IndexNo` of its far end, in the order they were added. That order decides between routes.
    std::vector<std::pair<int, std::shared_ptr<PathLink>>> LinkKeyValues;
    /// Free for the graph's owner.
    int TagNo = 0;
    std::any TagObj;
};

/// The points of a graph, each at its `IndexNo`. Copies share the points.
using PathGraph = std::vector<std::shared_ptr<PathPoint>>;
