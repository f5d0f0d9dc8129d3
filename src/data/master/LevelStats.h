#pragma once

#include "data/master/Interpolation.h"

/// The statistics that guards and enemies share, each at level 1 (`_min`) and at level 99 (`_max`). The tables that
/// hold them list these columns among their own.
struct LevelStats {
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

    static int Lerp(int valmin, int valmax, int lv) { return LevelLine(valmin, valmax, lv); }
    int GetLife(int lv) const { return Lerp(life_min, life_max, lv); }
    int GetAttack(int lv) const { return Lerp(atk_min, atk_max, lv); }
    int GetDefense(int lv) const { return Lerp(def_min, def_max, lv); }
    int GetAgility(int lv) const { return Lerp(agi_min, agi_max, lv); }
    int GetMove(int lv) const { return Lerp(mov_min, mov_max, lv); }
};
