/*
 * Works out how two cells of the hex grid touch, keeps a cell's road bits and looks up its town's
 * level. For a road, GetLinkTo turns two cell numbers into a link code and RoadBit turns the code
 * into one bit. Only this cell changes, so the neighbour's opposite bit takes a call of its own.
 */
#include "data/player/DBTMap.h"

#include "app/JsonWriter.h"
#include "data/IGameRules.h"
#include "data/master/DBMEvent.h"
#include "data/player/DBTWorld.h"

#include <stdexcept>

namespace {

// Counts rows in pairs, an even row of cols cells and an odd row of cols - 1. With 4 columns a
// pair has 7 cells: cell 5 leaves remainder 4 and is in row 1, and cell 8 starts row 2.
int64_t RowOf(int64_t mapNo, int64_t cols) {
    const int64_t cellsInTwoRows = 2 * cols - 1;
    return 2 * ((mapNo - 1) / cellsInTwoRows) + ((mapNo - 1) % cellsInTwoRows >= cols ? 1 : 0);
}

// Current and Invalid give no bit, so linking them leaves road_bit as it was. Left, code 3, gives
// 1 << 2 = 4.
int RoadBit(int linkCode) {
    return linkCode > DBTMap::Current ? 1 << (linkCode - 1) : 0;
}

/// Empty when the current world lacks the town.
std::optional<int> FindTownLv(int townId) {
    // No town, no installed rules and no current world all count as level 0.
    const IGameRules* rules = IGameRules::Installed();
    const DBTWorld* world = townId > 0 && rules ? rules->CurrentWorld() : nullptr;
    if (!world)
        return 0;
    if (townId > std::ssize(world->towns))
        return std::nullopt;
    return world->towns[townId - 1].lv;
}

} // namespace

int DBTMap::GetLinkTo(int fromMapNo, int toMapNo, int cols) {
    // Widened first, so the difference of two ints cannot overflow.
    const int64_t step = int64_t{toMapNo} - fromMapNo;
    // The row difference keeps numbers that meet across a row end apart: with 4 columns, 4 and 5
    // differ by 1 but lie in rows 0 and 1, so they are not Right but Invalid.
    switch (RowOf(toMapNo, cols) - RowOf(fromMapNo, cols)) {
    case 0: return step == 0 ? Current : step == -1 ? Left : step == 1 ? Right : Invalid;
    case -1: return step + cols == 0 ? LeftTop : step + cols == 1 ? RightTop : Invalid;
    case 1: return step - cols == -1 ? LeftBottom : step - cols == 0 ? RightBottom : Invalid;
    default: return Invalid;
    }
}

void DBTMap::SetRoadLink(int toMapNo, int cols) {
    road_bit |= RoadBit(GetLinkTo(no, toMapNo, cols));
}

void DBTMap::UnsetRoadLink(int toMapNo, int cols) {
    road_bit &= ~RoadBit(GetLinkTo(no, toMapNo, cols));
}

int DBTMap::TownLv() const {
    const auto lv = FindTownLv(town_id);
    if (!lv)
        throw std::runtime_error("town not found:" + std::to_string(town_id));
    return *lv;
}

bool DBTMap::IsEnemyHive() const {
    return event_id == DBMEvent::EventId_EnemyHive;
}

void DBTMap::WriteProperties(JsonWriter& out) const {
    out.Member("mapState", mapState());
    out.Member("IsExist", IsExist());
    out.Member("IsUnlocked", IsUnlocked());
    out.Member("IsLocked", IsLocked());
    out.Member("IsTownMap", IsTownMap());
    out.Member("IsHomeTown", IsHomeTown());
    // The row being written need not be the current world, whose towns are the ones asked.
    out.Member("TownLv", FindTownLv(town_id).value_or(0));
    out.Member("CanExplore", CanExplore());
    out.Member("IsBuilded", IsBuilded());
    out.Member("IsBoss", IsBoss());
    out.Member("IsRoadBuilded", IsRoadBuilded());
    out.Member("IsEventClosed", IsEventClosed());
    out.Member("IsEnemyHive", IsEnemyHive());
    out.Member("IsTreasure", IsTreasure());
    out.Member("IsOpenTreasure", IsOpenTreasure());
    out.Member("IsNeedOpenTreasure", IsNeedOpenTreasure());
}
