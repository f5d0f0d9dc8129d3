/*
 * Sets up a repeatable small game for the rules tests: a standing clock, a fixed seed, a few rows
 * in each master table and a player created from them. Tests derive from the fixture or alias it,
 * replace single tables through FillTable and reach the models through the short accessors. Many
 * expected numbers elsewhere come straight from these rows, so a changed row can fail tests in
 * other files.
 */
#pragma once

#include "app/AppTime.h"
#include "app/TimeUtil.h"
#include "app/XORandom.h"
#include "data/AppModel.h"
#include "data/IGameRules.h"
#include "engine/platform/Platform.h"
#include "rules/GameRules.h"
#include "rules/NoticeManager.h"
#include "rules/player/CharacterModel.h"
#include "rules/player/IndustryModel.h"
#include "rules/player/MaterialModel.h"
#include "rules/player/UserModel.h"
#include "rules/progress/QuestModel.h"
#include "rules/world/WorldModel.h"
#include "tests/support/TestTables.h"

#include <gtest/gtest.h>

/// A new player, at noon on a Monday, in a very small game. The four starting guards have the uids 1 to 4.
class RulesFixture : public testing::Test, public engine::Tracked {
protected:
    // Ids of rows in FillMasters. Farm is a build_id and Sawmill an industry_id, so neither is a
    // material.
    static constexpr int Wood = 1, Plank = 2, Sword = 3, Compass = 4;
    static constexpr int Farm = 101, Sawmill = 2;

    RulesFixture() {
        SetClock({2025, 1, 6, 12});
        XORandom::Shared().Srand(1);
        InstallGameRules();
        FillMasters();
        // Comes after clock, seed, rules and masters, because the first world and the guards are
        // made from them.
        AppModel::Instance().StartupDB();
        // Connected after the start, so the first entry in notices is one that the test itself
        // caused. A test may put its own receiver here.
        NoticeManager::Instance().onPushNotice = {this,
                                                  [this](const NoticeInfo& notice) { notices.push_back(notice); }};
    }

    // Undoes InstallGameRules, whose registration would otherwise outlast the test.
    ~RulesFixture() override { IGameRules::Install(nullptr); }

    // Static and free of the fixture's state, so a test can call it again after resetting the
    // singletons.
    static void FillMasters() {
        // The maps expected for fixed seeds depend on this row and on the areas below. Its
        // init_gold is the 5000 with which a player begins.
        FillTable("dbm_world", "world_id, unlock_world, area_range, start_towns, enemy_lv_min, enemy_lv_max, "
                               "enemy_lv_range, enemy_hives, boss_spawn, init_gold\n"
                               "1, 0, 7, 2, 1, 10, 10, 2, 1, 5000\n 2, 1, 21, 3, 5, 30, 0, 3, 0, 0");
        FillTable("dbm_area", "area_id, height, area_kind\n 1, 62, 0\n 2, 52, 0\n 3, 40, 1\n 4, 30, 0");
        FillTable("dbm_biome", "world_id, area_id\n 1,1\n 1,2\n 1,3\n 1,4\n 2,1\n 2,2\n 2,3\n 2,4");
        FillTable("dbm_enemy", "enemy_id, lv_min, lv_max, life_min, life_max\n 7, 1, 99, 100, 100");
        FillTable("dbm_area_enemy", "area_id, enemy_id, enemy_type\n 1,7,2\n 2,7,2\n 3,7,2\n 4,7,2");
        FillTable("dbm_town_lv", "lv, next_pt, range\n 1, 20, 1\n 2, 40, 2");
        FillTable("dbm_build", "build_id, build_kind, build_pt\n 101, 1, 10\n 108, 2, 0");
        // Equal minimum and maximum keep the farm's yield at 3 without a lucky roll.
        FillTable("dbm_build_drop", "build_id, material_id, drop_min, drop_max\n 101, 1, 3, 3");
        FillTable("dbm_material", "material_id, industry_id, industry_lv, talent_type, value, enchant_id\n"
                                  "1,0,0,0,0,0\n 2,2,2,0,0,0\n 3,0,0,21,5,0\n 4,0,0,0,0,1");
        FillTable("dbm_enchant", "enchant_id, enchant_kind, value\n 1, 11, 30");
        FillTable("dbm_craft", "material_id, rawmat_id, rawmat_count\n 2, 1, 2");
        // The rate scales next_gold in percent: 1000 costs 1500 for industry 2.
        FillTable("dbm_industry", "industry_id, industry_kind, lv_rate\n 1, 1, 100\n 2, 2, 150");
        FillTable("dbm_industry_unlock", "industry_id, unlock_id, unlock_lv\n 2, 1, 1");
        FillTable("dbm_industry_lv", "lv, next_gold\n 1, 1000\n 2, 0");
        // The last level has next_pt 0 because nothing follows it.
        FillTable("dbm_player_lv", "lv, next_pt, life\n 1, 10, 100\n 2, 30, 120\n 3, 0, 150");
        // 1503 has talent_kind 0 and so cannot be merged as a sub. Character 9 points to skill
        // 404, which has no row, for the test of a failing take-out.
        FillTable("dbm_character",
                  "character_id, character_kind, skill_id, talent_kind, atk_min, atk_max\n"
                  "1103,1,1,1,100,100\n 1201,1,1,1,3,3\n 1503,5,1,0,1,1\n 1701,7,1,1,1,1\n 9,1,404,1,1,1");
        FillTable("dbm_character_lv", "lv, cost\n 1, 100\n 2, 200\n 3, 400");
        FillTable("dbm_skill", "skill_id, cool_min, cool_max\n 1, 200, 102");
        FillTable("dbm_talent", "talent_id, talent_kind, talent_type, value\n 1, 1, 22, 10");
    }

    static void SetClock(const DateTime& localTime) {
        // The time is converted once and captured, so the clock stands still until the next
        // SetClock.
        engine::Platform::Current().wallClock = [ut = TimeUtil::DtToUt(localTime)] { return static_cast<double>(ut); };
    }

    // The accessors ask for the instance at each call and keep no reference, so they still work
    // after the singletons are reset.
    static DBModel& Db() { return DBModel::Instance(); }
    static WorldModel& World() { return WorldModel::Instance(); }
    static UserModel& User() { return UserModel::Instance(); }
    static CharacterModel& Guards() { return CharacterModel::Instance(); }
    static MaterialModel& Materials() { return MaterialModel::Instance(); }
    static IndustryModel& Industries() { return IndustryModel::Instance(); }
    static QuestModel& Quests() { return QuestModel::Instance(); }

    std::vector<NoticeInfo> notices;
};
