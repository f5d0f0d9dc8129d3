// The world's three sorted lists: roads, buildings and bosses.

#include "app/Saturate.h"
#include "data/player/DBTWorld.h"

#include <algorithm>

namespace {

// Binary search that works while the list is in ascending order of `keyField`. With keys 2, 5, 9,
// a search for 5 finds it; one for 6 stops at 9 and returns nothing.
template <class T>
std::optional<T> FindSorted(const OptionalList<T>& list, int T::* keyField, int key) {
    const auto place = std::ranges::lower_bound(list, key, {}, keyField);
    // A key of 0 or less counts as absent whatever the list holds. The end test has to come before
    // `place` is read.
    if (key <= 0 || place == list.end() || (*place).*keyField != key)
        return std::nullopt;
    return *place;
}

/// True when the element was added, false when it replaced one.
template <class T>
bool StoreSorted(OptionalList<T>& list, int T::* keyField, const T& element) {
    // Comes before the search, because a later change to the list could invalidate `place`.
    list.Create();
    const auto place = std::ranges::lower_bound(list, element.*keyField, {}, keyField);
    if (place != list.end() && (*place).*keyField == element.*keyField) {
        *place = element;
        return false;
    }
    // Inserting in front of the first larger key keeps the order the searches rely on: 7 goes
    // between 5 and 9.
    list.insert(place, element);
    return true;
}

template <class T>
void RemoveEqual(OptionalList<T>& list, const T& element) {
    // Compares whole elements, not keys, so a copy that no longer equals the stored element
    // removes nothing.
    if (const auto found = std::ranges::find(list, element); found != list.end())
        list.erase(found);
}

// Tells each end of the road about the other: a road from 3 to 8 marks cell 3 with 8, then cell 8
// with 3. An end without a cell is skipped.
void MarkRoadEnds(DBTWorld& world, const DBTRoad& road, void (DBTMap::*mark)(int toMapNo, int cols)) {
    for (const auto& [from, to] : {std::pair(road.map1_no, road.map2_no), std::pair(road.map2_no, road.map1_no)}) {
        if (auto cell = world.GetMap(from)) {
            (*cell.*mark)(to, world.size);
            world.SetMap(*cell);
        }
    }
}

} // namespace

std::optional<DBTRoad> DBTWorld::GetRoad(int id) const {
    return FindSorted(roads, &DBTRoad::id, id);
}

DBTRoad DBTWorld::SetRoad(DBTRoad road) {
    // The list is sorted, so its last id is the highest: after 1, 2, 5 the new road gets 6.
    if (road.id <= 0)
        road.id = roads.empty() ? 1 : SaturateAdd(roads.back().id, 1);
    if (StoreSorted(roads, &DBTRoad::id, road))
        MarkRoadEnds(*this, road, &DBTMap::SetRoadLink);
    // `road` came by value, so this is how the caller learns an id assigned here.
    return road;
}

void DBTWorld::RemoveRoad(DBTRoad road) {
    if (roads.IsMissing())
        return;
    MarkRoadEnds(*this, road, &DBTMap::UnsetRoadLink);
    RemoveEqual(roads, road);
}

// Passes on the stored road, so that the comparison of whole elements finds it. An unknown id
// changes nothing.
void DBTWorld::RemoveRoad(int id) {
    if (const auto road = GetRoad(id))
        RemoveRoad(*road);
}

std::optional<DBTBuild> DBTWorld::GetBuild(int no) const {
    return FindSorted(buildings, &DBTBuild::no, no);
}

void DBTWorld::SetBuild(DBTBuild building) {
    // Unlike a road, a building gets no number here; it must bring a positive one, or the list
    // stays untouched.
    if (building.no <= 0)
        throw std::runtime_error("need building.no");
    StoreSorted(buildings, &DBTBuild::no, building);
}

void DBTWorld::RemoveBuild(DBTBuild building) {
    RemoveEqual(buildings, building);
}

void DBTWorld::RemoveBuild(int no) {
    if (const auto building = GetBuild(no))
        RemoveBuild(*building);
}

std::optional<DBTBoss> DBTWorld::GetBoss(int no) const {
    return FindSorted(bosses, &DBTBoss::no, no);
}

void DBTWorld::SetBoss(DBTBoss boss) {
    if (boss.no <= 0)
        throw std::runtime_error("need boss.no");
    StoreSorted(bosses, &DBTBoss::no, boss);
}

void DBTWorld::RemoveBoss(DBTBoss boss) {
    RemoveEqual(bosses, boss);
}

void DBTWorld::RemoveBoss(int no) {
    if (const auto boss = GetBoss(no))
        RemoveBoss(*boss);
}
