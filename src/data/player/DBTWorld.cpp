/*
 * Prepares, checks and queries one world, whose cells and towns sit at index number - 1. GetMap
 * returns a copy, so changing a cell means reading it, editing it and passing it to SetMap. The
 * lookups rely on the numbering that IsIntact checks. Day values are derived from pass_time on
 * each call and are not stored.
 */
#include "data/player/DBTWorld.h"

#include "app/AppRes.h"
#include "app/JsonWriter.h"
#include "app/Saturate.h"

#include <algorithm>

namespace {

/// Merges every town that stands on the home town's cell into the home town, keeping ids equal to positions.
void ReconcileTowns(DBTWorld& world) {
    auto& towns = world.towns;
    // The home town must stand on a cell of the grid, or nothing is merged.
    if (towns.size() < 2 || !world.GetMap(towns.front().no))
        return;
    const auto storeTown = [&world](const DBTTown& town) {
        if (auto cell = world.GetMap(town.no)) {
            cell->town_id = town.id;
            world.SetMap(*cell);
        }
        world.SetTown(town);
    };

    DBTTown home = towns.front();
    // Runs from the back, so a town moved into a gap has already been compared with the home town.
    for (size_t i = towns.size() - 1; i >= 1; --i) {
        if (towns[i].no != home.no)
            continue;
        // The higher points win and are not added up; the home town keeps its own level.
        home.pt = std::max(home.pt, towns[i].pt);
        // Also points the shared cell at the home town, as it may still name the town being
        // removed.
        storeTown(home);
        // The last town fills the gap and takes over its id, and its cell follows: when town 2 of
        // 4 goes, town 4 becomes town 2.
        if (i + 1 < towns.size()) {
            DBTTown last = towns.back();
            last.id = static_cast<int>(i) + 1;
            storeTown(last);
        }
        towns.pop_back();
    }
}

template <class T>
bool IsNumberedFromOne(const std::vector<T>& list, int T::* number) {
    int expected = 0;
    return std::ranges::all_of(list, [&](const T& element) { return element.*number == ++expected; });
}

} // namespace

void DBTWorld::InitBuff() {
    roads.Create();
    buildings.Create();
    bosses.Create();
    ReconcileTowns(*this);
    // Summed after the merge, so removed towns do not count. A positive stored total is kept.
    if (total_town_lv <= 0)
        total_town_lv = GetTotalTownLv();
}

bool DBTWorld::IsIntact() const {
    const auto namesKnownTown = [this](const DBTMap& cell) { return cell.town_id <= std::ssize(towns); };
    // Each odd row is one cell short, and there are size / 2 of them: size 5 needs 25 - 2 = 23
    // cells.
    return size > 0 && std::ssize(maps) == int64_t{size} * size - size / 2 && !towns.empty() &&
           IsNumberedFromOne(maps, &DBTMap::no) && IsNumberedFromOne(towns, &DBTTown::id) &&
           std::ranges::all_of(maps, namesKnownTown);
}

int DBTWorld::PassTimeToDays(int64_t passTime) {
    return Saturate(passTime / DayInRealSecond);
}

std::string DBTWorld::FormatPassDay(int64_t passTime, int limit) {
    // Shown days start at 1: 359 seconds give 359 / 180 + 1 = 2.
    int64_t day = passTime / DayInRealSecond + 1;
    if (limit > 0)
        day = std::min<int64_t>(day, limit);
    return AppRes::ToFormat(day < 2 ? AppRes::Str::format_day : AppRes::Str::format_days, day);
}

float DBTWorld::RateInDay() const {
    // The clamp turns the negative remainder of a negative pass_time into 0.
    return std::clamp(static_cast<float>(pass_time % DayInRealSecond) / DayInRealSecond, 0.0f, 1.0f);
}

std::optional<DBTMap> DBTWorld::GetMap(int mapNo) const {
    if (mapNo < 1 || mapNo > std::ssize(maps))
        return std::nullopt;
    return maps[mapNo - 1];
}

void DBTWorld::SetMap(const DBTMap& map) {
    if (GetMap(map.no))
        maps[map.no - 1] = map;
}

void DBTWorld::SetTown(const DBTTown& town) {
    if (town.id < 1 || town.id > std::ssize(towns))
        throw std::runtime_error("town not found:" + std::to_string(town.id));
    towns[town.id - 1] = town;
}

int DBTWorld::GetTotalTownLv() const {
    int64_t total = 0;
    for (const DBTTown& town : towns) {
        // A town whose cell is not in the grid adds nothing, like one on a locked cell.
        if (const auto cell = GetMap(town.no); cell && cell->IsUnlocked())
            total += town.lv;
    }
    return Saturate(total);
}

int DBTWorld::CountUnlockedArea(int& countArea) const {
    countArea = static_cast<int>(std::ranges::count_if(maps, &DBTMap::IsExist));
    return static_cast<int>(
        std::ranges::count_if(maps, [](const DBTMap& cell) { return cell.IsExist() && cell.IsUnlocked(); }));
}

int DBTWorld::CalculateUnlockAreaPercent() const {
    int countArea = 0;
    const int unlocked = CountUnlockedArea(countArea);
    return UnlockPercent(unlocked, countArea);
}

int DBTWorld::UnlockPercent(int unlocked, int countArea) {
    constexpr int64_t Whole = 10000;
    // Multiplies in 64 bits before dividing, and drops the rest: 1 of 3 cells gives 10000 / 3 =
    // 3333. A world without cells gives 0.
    return countArea > 0 ? Saturate(unlocked * Whole / countArea) : 0;
}

void DBTWorld::WriteProperties(JsonWriter& out) const {
    out.Member("PassDays", PassDays());
    out.Member("NextDayTime", NextDayTime());
    out.Member("RestNextDayTime", RestNextDayTime());
    out.Member("RateInDay", RateInDay());
    out.Member("IsRedSkyDay", IsRedSkyDay());
    out.Member("IsBuildPopTime", IsBuildPopTime());
    out.Member("IsSetBuildPopTime", IsSetBuildPopTime());
}
