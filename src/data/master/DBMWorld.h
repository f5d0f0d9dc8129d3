#pragma once

#include "data/master/Interpolation.h"
#include "data/table/CacheMaster.h"

/// A kind of world the player can start, and what the generator puts into it.
struct DBMWorld {
    int world_id = 0;
    std::string name_key;
    /// A world that must have been liberated first; 0 for none.
    int unlock_world = 0;
    /// A title the player must hold first; 0 for none.
    int unlock_title = 0;
    /// World quests up to this rank apply here.
    int quest_rank = 0;
    int area_range = 0;
    /// Towns placed, the home town included.
    int start_towns = 0;
    int area_bgm = 0;
    std::string image_key;
    int init_gold = 0;
    int base_gold = 0;
    int enemy_lv_min = 0;
    int enemy_lv_max = 0;
    int enemy_lv_range = 0;
    int enemy_hives = 0;
    int boss_spawn = 0;
    int use_treasure = 0;

    RECORD_FIELDS(world_id, name_key, unlock_world, unlock_title, quest_rank, area_range, start_towns, area_bgm,
                  image_key, init_gold, base_gold, enemy_lv_min, enemy_lv_max, enemy_lv_range, enemy_hives, boss_spawn,
                  use_treasure)
    RECORD_KEY(int, world_id)

    /// Columns (and rows) of the hex grid; always odd.
    int MapHexSize() const { return area_range | 1; }
    bool IsBossSpawn() const { return boss_spawn > 0; }
    bool UseTreasure() const { return use_treasure != 0; }
    /// The enemy level at share `t` of the way from the home town to the far end of the map.
    int GetLevel(float t) const { return ClampedLine(enemy_lv_min, enemy_lv_max, t); }
};

class DBMWorldCache : public CacheMaster<int, DBMWorld> {
public:
    DBMWorldCache() : CacheMaster("dbm_world") {}
};
