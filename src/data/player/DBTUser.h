#pragma once

#include "data/table/CacheTable.h"

/// The player. The table holds one row.
struct DBTUser {
    static constexpr int MaxCharacterDefault = 200;
    static constexpr int Life1PercentValue = 100;
    static constexpr int LifeMaxPercentValue = 10000;
    static constexpr int CurePerSec = 333;

    int user_id = 0;
    std::string user_key;
    std::string token;
    /// Identifies this installation.
    std::string local_token;
    std::string nickname;
    int character_max = 0;
    int party_no = 0;
    int64_t free_gem = 0;
    int play_world = 0;
    int tutorial_step = 0;
    int64_t start_ut = 0;
    int64_t login_ut = 0;
    /// When the last day's first start was handled.
    int64_t check_ut = 0;
    int title_id = 0;
    int lv = 0;
    int guild_pt = 0;
    int64_t gold = 0;
    /// 0 to LifeMaxPercentValue.
    int life_now = 0;
    /// The floor of the latest tower run.
    int dungeon_lv = 0;
    /// The highest floor a run may start from.
    int dungeon_max = 0;
    /// The highest floor ever reached.
    int dungeon_hi = 0;

    RECORD_FIELDS(user_id, user_key, token, local_token, nickname, character_max, party_no, free_gem, play_world,
                  tutorial_step, start_ut, login_ut, check_ut, title_id, lv, guild_pt, gold, life_now, dungeon_lv,
                  dungeon_max, dungeon_hi)
    RECORD_KEY(int, user_id)

    int64_t TotalGems() const { return free_gem; }
    bool IsNeedIdCheck() const { return local_token.empty(); }
    void ClearWorldData() { life_now = LifeMaxPercentValue; }

    void WriteProperties(JsonWriter& out) const;
};

class DBTUserCache : public CacheTable<int, DBTUser> {
public:
    DBTUserCache() : CacheTable("dbt_user") {}
};
