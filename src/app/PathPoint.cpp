/*
 * Maintains a point's list of links, where AddLink keeps one entry per neighbour index. AddLink
 * writes one direction, AddCrossLink uses it from both ends with the same link, and RemoveLink
 * clears both sides.
 */
#include "app/PathPoint.h"

#include <algorithm>

namespace {

auto LeadsTo(const PathPoint& point) {
    return [index = point.IndexNo](const auto& entry) { return entry.first == index; };
}

} // namespace

std::shared_ptr<PathLink> PathPoint::AddLink(PathPoint* ppoint, std::shared_ptr<PathLink> pathLink) {
    if (!ppoint)
        return nullptr;
    if (!pathLink)
        pathLink = std::make_shared<PathLink>(this, ppoint, 0.0f);
    if (const auto entry = std::ranges::find_if(LinkKeyValues, LeadsTo(*ppoint)); entry != LinkKeyValues.end())
        entry->second = pathLink;
    else
        LinkKeyValues.emplace_back(ppoint->IndexNo, pathLink);
    return pathLink;
}

std::shared_ptr<PathLink> PathPoint::AddCrossLink(PathPoint* ppoint, std::shared_ptr<PathLink> pathLink) {
    if (!ppoint || ppoint == this)
        return nullptr;
    // The inner call runs first and makes the link if none was given. Its result goes to the far
    // point, so both ends share one object.
    return ppoint->AddLink(this, AddLink(ppoint, std::move(pathLink)));
}

void PathPoint::RemoveLink(PathPoint* ppoint) {
    // Erasing before the call ends the recursion: the far point calls back, finds no entry here
    // and stops. If this side has no entry, the far side is left as it is.
    if (ppoint && std::erase_if(LinkKeyValues, LeadsTo(*ppoint)) > 0)
        ppoint->RemoveLink(this);
}

PathLink* PathPoint::GetLink(const PathPoint* ppoint) const {
    if (!ppoint)
        return nullptr;
    const auto entry = std::ranges::find_if(LinkKeyValues, LeadsTo(*ppoint));
    return entry != LinkKeyValues.end() ? entry->second.get() : nullptr;
}

std::vector<PathPoint*> PathPoint::GetNeighborPathPoint() const {
    std::vector<PathPoint*> neighbors;
    for (const auto& [index, link] : LinkKeyValues) {
        if (PathPoint* other = link->GetOtherSidePath(this); other && !other->IsClose)
            neighbors.push_back(other);
    }
    return neighbors;
}
