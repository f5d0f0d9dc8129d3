#pragma once

#include "app/PathPoint.h"

#include <functional>
#include <vector>

/// A best-first search over one graph. The first route that reaches a point stays, so the result is not always the
/// shortest; town ranges depend on exactly this order of expansion. One thread at a time.
class PathFinderAStar {
public:
    /// Prices the step from `ppoint` over `link` into its neighbour `pparent`, which lies `costHeuristic` from the
    /// goal, after a route that has cost `routeCost`. A negative price forbids the step.
    using CallbackCostCalc = std::function<float(const PathPoint& ppoint, const PathLink& link, float costHeuristic,
                                                 const PathPoint& pparent, float routeCost)>;
    /// From start to goal. Empty when there is none.
    using Route = std::vector<PathPoint*>;

    /// Shares the graph's points until the next `Prepare` or `Finish`.
    void Prepare(PathGraph _pathList);
    void Finish() { Prepare({}); }
    const PathGraph& pathList() const { return m_PathList; }

    /// The first `depthFind` points of the route. No route for points of another graph or a `depthFind` below 1.
    Route FindPath(PathPoint* pointStart, PathPoint* pointGoal, int depthFind, const CallbackCostCalc& cbCostCalc,
                   float& totalCost);

    /// The points that a mover standing on `linkStart` passes on its way to a target on `linkGoal`. A route that
    /// reaches the target's link ends with a null entry, which stands for the target.
    Route FindPath(engine::Vec3 posNow, engine::Vec3 posTarget, const PathLink& linkStart, const PathLink& linkGoal,
                   int depthFind, const CallbackCostCalc& cbCostCalc, float& totalCost);

private:
    struct NodeStatus {
        /// Set once the search has reached the point.
        PathPoint* pathPoint = nullptr;
        int Depth = 0;
        float TotalCost = 0;
        float CostHeuristic = 0;
        NodeStatus* parent = nullptr;
        /// Chains the open list, cheapest first.
        NodeStatus* next = nullptr;
    };

    bool Contains(const PathPoint* point) const;
    NodeStatus& StatusOf(const PathPoint& point) { return m_NodeStatus[static_cast<size_t>(point.IndexNo)]; }
    void Expand(NodeStatus& current, const PathPoint& goal, const CallbackCostCalc& cbCostCalc);
    static void AddNodeWithCostSort(NodeStatus& current, NodeStatus& node);

    PathGraph m_PathList;
    std::vector<NodeStatus> m_NodeStatus;
};
