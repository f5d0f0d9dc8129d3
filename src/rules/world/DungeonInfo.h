/*
 * Tells from towerLv alone what kind of floor this is: 10 is both a boss and a save floor, 15 only
 * a save floor, and 0 or less neither.
 */
#pragma once

#include "data/master/DBMArea.h"
#include "data/master/DBMDungeon.h"

/// One floor of the tower.
struct DungeonInfo {
    static constexpr int BossFloor = 10;
    static constexpr int SaveFloor = 5;

    int towerLv = 0;
    DBMDungeon dungeon;
    DBMArea area;

    bool IsBossFloor() const { return towerLv > 0 && towerLv % BossFloor == 0; }
    bool IsSaveFloor() const { return towerLv > 0 && towerLv % SaveFloor == 0; }
};
