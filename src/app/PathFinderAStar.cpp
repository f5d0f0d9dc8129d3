/*
 * Finds a route by growing it from the start in order of accumulated cost. Prepare takes the graph
 * and sizes one status slot per point, so it has to run before a search can find anything.
 * FindPath resets the slots, then lets Expand sort reachable neighbours into a chain and steps
 * along that chain until the goal comes up or the chain ends. The parent pointers in the slots
 * then give the route backwards. The overload that takes links runs the same search between two
 * link ends and trims the result.
 */
#include "app/PathFinderAStar.h"

#include "app/IListExtensions.h"

#include <glm/geometric.hpp>

#include <algorithm>

void PathFinderAStar::Prepare(PathGraph _pathList) {
    m_PathList = std::move(_pathList);
    // Slots are found by point index. The vector keeps its size until the next Prepare, so the
    // pointers between slots stay valid during a search.
    m_NodeStatus.assign(m_PathList.size(), {});
}

bool PathFinderAStar::Contains(const PathPoint* point) const {
    // The range check must come before the indexing. Comparing addresses then turns away a point
    // of another graph that happens to have a valid index.
    return point && IListExtensions::IsDefinedAt(m_PathList, point->IndexNo) &&
           m_PathList[static_cast<size_t>(point->IndexNo)].get() == point;
}

PathFinderAStar::Route PathFinderAStar::FindPath(PathPoint* pointStart, PathPoint* pointGoal, int depthFind,
                                                 const CallbackCostCalc& cbCostCalc, float& totalCost) {
    totalCost = 0;
    if (depthFind < 1 || !Contains(pointStart) || !Contains(pointGoal))
        return {};

    // A set pathPoint means "already reached", so marks and chain pointers from the last search
    // must go first.
    std::ranges::fill(m_NodeStatus, NodeStatus{});
    NodeStatus* node = &StatusOf(*pointStart);
    node->pathPoint = pointStart;
    while (node->pathPoint != pointGoal) {
        Expand(*node, *pointGoal, cbCostCalc);
        // Nodes behind this one are expanded and those ahead are still open. A null next means
        // that everything reachable has been tried.
        node = node->next;
        if (!node)
            return {};
    }

    totalCost = node->TotalCost;
    // The start has depth 0, so a goal at depth 4 makes five points. With a depthFind of 3 the
    // route holds three, and the walk back skips depths 4 and 3 before filling 2, 1 and 0. The
    // total cost still covers the way to the goal.
    Route route(static_cast<size_t>(std::min(node->Depth + 1, depthFind)));
    for (; node; node = node->parent) {
        if (node->Depth < depthFind)
            route[static_cast<size_t>(node->Depth)] = node->pathPoint;
    }
    return route;
}

void PathFinderAStar::Expand(NodeStatus& current, const PathPoint& goal, const CallbackCostCalc& cbCostCalc) {
    const PathPoint& point = *current.pathPoint;
    for (const auto& [index, link] : point.LinkKeyValues) {
        PathPoint* other = link->GetOtherSidePath(&point);
        // Contains comes first because StatusOf indexes without a check; it also rejects a null
        // far end. A point that was reached before is skipped, not priced again.
        if (!Contains(other) || StatusOf(*other).pathPoint || link->IsClose || other->IsClose)
            continue;
        const float heuristic = glm::distance(other->position, goal.position);
        // Without a callback the distance to the goal is part of the step's price and stays in the
        // running total: distance 5, link 2 and point 1 add 8.
        const float cost = cbCostCalc ? cbCostCalc(point, *link, heuristic, *other, current.TotalCost)
                                      : heuristic + (link->Cost + point.Cost);
        if (cost < 0)
            continue;
        NodeStatus& node = StatusOf(*other);
        node = {other, current.Depth + 1, cost + current.TotalCost, heuristic, &current};
        AddNodeWithCostSort(current, node);
    }
}

void PathFinderAStar::AddNodeWithCostSort(NodeStatus& current, NodeStatus& node) {
    // Nothing goes before the node being expanded: it would never be expanded itself.
    NodeStatus* after = &current;
    // A step that costs nothing skips the walk and goes directly behind the current node.
    if (current.TotalCost < node.TotalCost) {
        // With open totals 3, 5, 5, 8 and a new 5, the walk stops after the 3. The new node then
        // goes before both fives, or between them if the first five is nearer to the goal.
        while (after->next && after->next->TotalCost < node.TotalCost)
            after = after->next;
        // Only the first node of equal cost is compared.
        if (NodeStatus* tie = after->next;
            tie && tie->TotalCost == node.TotalCost && tie->CostHeuristic < node.CostHeuristic)
            after = tie;
    }
    node.next = std::exchange(after->next, &node);
}

PathFinderAStar::Route PathFinderAStar::FindPath(engine::Vec3 posNow, engine::Vec3 posTarget, const PathLink& linkStart,
                                                 const PathLink& linkGoal, int depthFind,
                                                 const CallbackCostCalc& cbCostCalc, float& totalCost) {
    totalCost = 0;
    if (depthFind < 1 || !Contains(linkStart.pathPointA))
        return {};
    // Both places are on one link, so no search is needed and the total cost stays 0.
    if (&linkStart == &linkGoal) {
        const engine::Vec3 endA = linkStart.pathPointA->position;
        // Both distances are measured from end A: a mover 2 away and a target 6 away means heading
        // for B. Equal distances give A.
        const bool headsForB = glm::distance(posNow, endA) < glm::distance(posTarget, endA);
        return {headsForB ? linkStart.pathPointB : linkStart.pathPointA, nullptr};
    }

    Route route = FindPath(linkStart.pathPointA, linkGoal.pathPointB, depthFind, cbCostCalc, totalCost);
    // The mover and the target stand between the ends of their links, so neither link is walked whole.
    if (route.size() > 1 && route[1] == linkStart.pathPointB)
        route.erase(route.begin());
    // GetOtherSidePath is used as a test here: it gives null for a point that is not an end of the
    // goal link. The first end on the route is where the mover arrives.
    const auto arrival =
        std::ranges::find_if(route, [&](PathPoint* point) { return linkGoal.GetOtherSidePath(point); });
    // For a goal link C-D, the route A, X, C, D becomes A, X, C, null. The null can make the
    // result one entry longer than depthFind. A route cut off before the link gets no null.
    if (arrival != route.end()) {
        route.erase(arrival + 1, route.end());
        route.push_back(nullptr);
    }
    return route;
}
