#pragma once

#include "app/RecordFields.h"

#include <glm/vec2.hpp>

/// One cell of a world's hex grid.
///
/// Cells are numbered from 1, row by row from the top. In a grid of n columns, even rows hold n cells; odd rows hold
/// n - 1 and sit half a cell further right.
struct DBTMap {
    enum class MapState { None, Unlocked };
    /// Link codes: the direction from a cell to a neighbour. Codes three apart are opposite.
    enum HexLinkTo : int {
        Invalid = -1,
        Current,
        RightTop,
        LeftTop,
        Left,
        LeftBottom,
        RightBottom,
        Right,
        RT = RightTop,
        LT = LeftTop,
        L = Left,
        LB = LeftBottom,
        RB = RightBottom,
        R = Right,
    };

    int no = 0;
    int state = 0;
    /// 0 or less: the cell is no part of the world.
    int area_id = 0;
    int enemy_lv = 0;
    float height = 0;
    /// Column and row, from 0.
    glm::ivec2 matrix{};
    int town_id = 0;
    int treasure_id = 0;
    int treasure_state = 0;
    int event_id = 0;
    int event_state = 0;
    int bulid_id = 0;
    /// Bit (link code - 1) is set for each road that leaves the cell.
    int road_bit = 0;
    int boss_id = 0;

    RECORD_FIELDS(no, state, area_id, enemy_lv, height, matrix, town_id, treasure_id, treasure_state, event_id,
                  event_state, bulid_id, road_bit, boss_id)

    bool operator==(const DBTMap&) const = default;

    static DBTMap InitMap(int mapNo) { return {.no = mapNo}; }
    /// The link code from one cell to another. Does not check that they lie inside the grid.
    static int GetLinkTo(int fromMapNo, int toMapNo, int cols);

    /// Takes the cell out of the world.
    void Unset() { area_id = 0; }
    /// These two do nothing when `toMapNo` is not a neighbour.
    void SetRoadLink(int toMapNo, int cols);
    void UnsetRoadLink(int toMapNo, int cols);

    MapState mapState() const { return static_cast<MapState>(state); }
    bool IsExist() const { return area_id > 0; }
    bool IsUnlocked() const { return state != 0; }
    bool IsLocked() const { return state == 0; }
    bool IsTownMap() const { return town_id > 0; }
    bool IsHomeTown() const { return town_id == 1; }
    /// The level of this cell's town in the current world; 0 without either. Throws if that world has no such town.
    int TownLv() const;
    /// Settled cells are explored only while a boss stands on them.
    bool CanExplore() const { return IsBoss() || !((IsUnlocked() && IsTownMap()) || IsBuilded()); }
    bool IsBuilded() const { return bulid_id > 0; }
    bool IsBoss() const { return boss_id > 0; }
    bool IsRoadBuilded() const { return road_bit != 0; }
    bool IsEventClosed() const { return event_id > 0 && event_state > 0; }
    bool IsEnemyHive() const;
    bool IsTreasure() const { return treasure_id > 0 && !IsOpenTreasure(); }
    bool IsOpenTreasure() const { return treasure_state > 0; }
    bool IsNeedOpenTreasure() const { return IsUnlocked() && IsTreasure(); }

    void WriteProperties(JsonWriter& out) const;
};
