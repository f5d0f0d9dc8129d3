#pragma once

#include "app/RecordFields.h"

/// A boss standing on a cell.
struct DBTBoss {
    static constexpr int BossBattleLimit = 3;

    int enemy_id = 0;
    /// The cell it stands on.
    int no = 0;
    int lv = 0;
    int life = 0;
    /// The world day on which it appeared.
    int day = 0;
    int battle_count = 0;

    RECORD_FIELDS(enemy_id, no, lv, life, day, battle_count)

    bool operator==(const DBTBoss&) const = default;

    bool IsBattleLimit() const { return battle_count >= BossBattleLimit; }

    void WriteProperties(JsonWriter& out) const;
};
