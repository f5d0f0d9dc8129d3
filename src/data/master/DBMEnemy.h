#pragma once

#include "data/master/Interpolation.h"
#include "data/table/CacheMaster.h"

/// An enemy and its strength at every level.
struct DBMEnemy {
    static constexpr int MinLevel = 1;
    static constexpr int MaxLevel = 99;

    int enemy_id = 0;
    std::string name_key;
    std::string asset_name;
    /// The enemy levels at which it is met; an `lv_max` of 99 or more is no bound.
    int lv_min = 0;
    int lv_max = 0;
    /// Each statistic at level 1 (`_min`) and at level 99 (`_max`).
    int life_min = 0;
    int life_max = 0;
    int atk_min = 0;
    int atk_max = 0;
    int def_min = 0;
    int def_max = 0;
    int agi_min = 0;
    int agi_max = 0;
    int mov_min = 0;
    int mov_max = 0;
    int coin_min = 0;
    int coin_max = 0;
    /// Above 0, hits never knock the enemy back.
    int knock_back = 0;

    RECORD_FIELDS(enemy_id, name_key, asset_name, lv_min, lv_max, life_min, life_max, atk_min, atk_max, def_min,
                  def_max, agi_min, agi_max, mov_min, mov_max, coin_min, coin_max, knock_back)
    RECORD_KEY(int, enemy_id)

    static int Lerp(int valmin, int valmax, int lv) { return LevelLine(valmin, valmax, lv); }
    int GetLife(int lv) const { return Lerp(life_min, life_max, lv); }
    int GetAttack(int lv) const { return Lerp(atk_min, atk_max, lv); }
    int GetDefense(int lv) const { return Lerp(def_min, def_max, lv); }
    int GetAgility(int lv) const { return Lerp(agi_min, agi_max, lv); }
    int GetMove(int lv) const { return Lerp(mov_min, mov_max, lv); }
    int GetDropCoin(int lv) const { return Lerp(coin_min, coin_max, lv); }
    bool IsMoveable() const { return mov_min > 0 && mov_max > 0; }
    /// Whether the enemy is met at enemy level `lv`.
    bool FitsLevel(int lv) const { return lv_min <= lv && (lv_max >= lv || lv_max >= MaxLevel); }
};

class DBMEnemyCache : public CacheMaster<int, DBMEnemy> {
public:
    DBMEnemyCache() : CacheMaster("dbm_enemy") {}
};
