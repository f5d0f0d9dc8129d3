#pragma once

#include "data/master/LevelStats.h"
#include "data/table/CacheMaster.h"

/// An enemy and its strength at every level.
struct DBMEnemy : LevelStats {
    static constexpr int MinLevel = 1;
    static constexpr int MaxLevel = 99;

    int enemy_id = 0;
    std::string name_key;
    std::string asset_name;
    /// The enemy levels at which it is met; an `lv_max` of 99 or more is no bound.
    int lv_min = 0;
    int lv_max = 0;
    int coin_min = 0;
    int coin_max = 0;
    /// Above 0, hits never knock the enemy back.
    int knock_back = 0;

    RECORD_FIELDS(enemy_id, name_key, asset_name, lv_min, lv_max, life_min, life_max, atk_min, atk_max, def_min,
                  def_max, agi_min, agi_max, mov_min, mov_max, coin_min, coin_max, knock_back)
    RECORD_KEY(int, enemy_id)

    int GetDropCoin(int lv) const { return Lerp(coin_min, coin_max, lv); }
    bool IsMoveable() const { return mov_min > 0 && mov_max > 0; }
    /// Whether the enemy is met at enemy level `lv`.
    bool FitsLevel(int lv) const { return lv_min <= lv && (lv_max >= lv || lv_max >= MaxLevel); }
};

class DBMEnemyCache : public CacheMaster<int, DBMEnemy> {
public:
    DBMEnemyCache() : CacheMaster("dbm_enemy") {}
};
