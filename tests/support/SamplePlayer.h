/*
 * Builds sample player data with values that are easily damaged on the way through storage or
 * text. The world is finished as a local value before it goes into its table, and its record and
 * save slot are then made from that same value.
 */
#pragma once

#include "data/PlayerTables.h"

/// A world of plain land with its home town on cell 1.
inline DBTWorld SampleWorld(int worldUid, int size) {
    DBTWorld world{.world_uid = worldUid, .world_id = 1, .seed = 42, .size = size};
    // Cells count from 1 and leave the last row short: size 3 gives 9 - 1 = 8 cells, with cell 3
    // at {0, 1} and cell 8 at {2, 2}. Most heights are sevenths that a float can only approximate.
    for (int no = 1; no <= size * size - size / 2; ++no)
        world.maps.push_back(
            {.no = no, .area_id = 1, .height = static_cast<float>(no) / 7, .matrix = {no % size, no / size}});
    // Entry 0 is cell 1, so `size` must be at least 1.
    world.maps[0].state = world.maps[0].town_id = 1;
    world.towns = {DBTTown(1, 1)};
    world.InitBuff();
    return world;
}

/// A player with a row in every table, `guards` guards and one world.
inline void FillSamplePlayer(PlayerTables& tables, int worldSize = 3, int guards = 3) {
    constexpr int64_t Time = 1'700'000'000;
    // The gold is 2^53 + 1, which a double cannot hold, and the name mixes Chinese, quotes and a
    // line break.
    tables.t_user.Upsert({.user_id = 1, .nickname = "商人 \"A\"\n", .gold = 9'007'199'254'740'993});
    tables.t_purchase.Upsert({1, 1, Time});
    tables.t_present.Upsert({2, 1, Time});
    tables.t_login_bonus.Upsert({3, 4, Time});
    tables.t_quest.Upsert({4, Time, 2});
    tables.t_lootbox.Upsert({5, Time});
    tables.t_time_bonus.Upsert({6, Time, 1});
    tables.t_ad_time.Upsert({7, Time, 2});
    tables.t_buff_time.Upsert({1, Time, Time + 60, 3});
    tables.t_avatar.Upsert({.avatar_id = 1, .color_hair = DBTAvatarColor::ColorDefHair});
    for (int i = 0; i < guards; ++i)
        tables.t_character.Upsert(
            {.character_uid = tables.t_character.NextKey(), .character_id = 1103, .life_state = i % 2});
    tables.t_character_storage.Upsert({1201, 2, 5});
    // Out of order on purpose of the data: a party's order is not that of its uids.
    for (const int64_t uid : {3, 1, 2})
        tables.t_party.Upsert({1, uid});
    tables.t_title.Upsert({8, 1, Time});
    tables.t_item.Upsert({9, 3});
    tables.t_material.Upsert({10, 4});
    tables.t_world_score.Upsert({1, 2});

    DBTWorld world = SampleWorld(tables.t_world.NextKey(), worldSize);
    // Road, building and boss have to be set before the two rows below are made from this value.
    world.SetRoad({0, 1, 2});
    world.SetBuild({2, 101});
    world.SetBoss({.enemy_id = 901, .no = 3});
    tables.t_world.Upsert(world);
    tables.t_world_record.Upsert(DBTWorldRecord::CreateByWorld(world));
    tables.t_industry.Upsert({11, 1, 2, Time});
    tables.t_world_quest.Upsert({12, Time, 1});
    tables.t_save_slot.Upsert({1, world.world_uid});
}
