#include "app/FormatText.h"
#include "data/master/DBMArea.h"
#include "data/master/DBMAreaEnemy.h"
#include "data/master/DBMEnemy.h"
#include "rules/world/DungeonInfo.h"
#include "tools/content/check/DesignChecks.h"

namespace {

using Row = DesignData::Row;
using Role = DBMAreaEnemy::EnemyType;

/// The centre cell must exist, and can lie as low as 48.
constexpr int HighestCoast = 45;
/// What a red night adds to enemy levels, as a percentage of the world's range.
constexpr int WorstWeather = 150;

/// Reports, on the row that uses the area, the first of the levels at which the area has no enemy in the role.
void RequireEnemies(DesignData& data, const Row& user, Role role, int fromLevel, int toLevel) {
    std::vector<DBMEnemy> enemies;
    for (const Row& entry : data.Where("area_enemy", "area_id", user["area_id"])) {
        const Row* enemy = data.Find("enemy", entry["enemy_id"]);
        if (enemy && entry["enemy_type"] == static_cast<int>(role))
            enemies.push_back({.lv_min = (*enemy)["lv_min"], .lv_max = (*enemy)["lv_max"]});
    }
    constexpr const char* RoleNames[] = {"normal enemy", "gate", "boss"};
    for (int level = fromLevel; level <= toLevel; ++level) {
        const bool fits = std::ranges::any_of(enemies, [&](const DBMEnemy& enemy) { return enemy.FitsLevel(level); });
        data.Require(
            fits, user, "area_id",
            FormatText("area {0} has no {1} of level {2}", user["area_id"], RoleNames[static_cast<int>(role)], level));
        if (!fits)
            return;
    }
}

void CheckWorld(DesignData& data, const Row& world) {
    const int lowest = world["enemy_lv_min"];
    const int highest = world["enemy_lv_max"] + std::max(1, world["enemy_lv_range"]) * WorstWeather / 100;
    // Else the enemies of no level would be asked for.
    data.Require(lowest <= world["enemy_lv_max"], world, "enemy_lv_min", "must not be above enemy_lv_max");
    std::set<int> heights;
    bool hasTownSite = false;
    for (const Row& biome : data.Where("biome", "world_id", world.Id())) {
        const Row* area = data.Find("area", biome["area_id"]);
        if (!area)
            continue;
        data.Require(heights.insert((*area)["height"]).second, biome, "area_id",
                     "another area of the world has this height and hides it");
        hasTownSite |= (*area)["area_kind"] == static_cast<int>(DBMArea::AreaKind::TownCandidate);
        RequireEnemies(data, biome, Role::Normal, lowest, highest);
        RequireEnemies(data, biome, Role::Gate, lowest, highest);
        if (world["boss_spawn"] > 0)
            RequireEnemies(data, biome, Role::Boss, lowest, highest);
    }
    data.Require(hasTownSite, world, "world_id", "none of its areas can hold a town");
    data.Require(!heights.empty() && *heights.begin() <= HighestCoast, world, "world_id",
                 FormatText("needs an area of height {0} or less", HighestCoast));
}

} // namespace

void CheckWorlds(DesignData& data) {
    const std::set<int> open = Unlockable(data.Table("world"), [](const Row& world, const std::set<int>& earlier) {
        return world["unlock_world"] == 0 || earlier.contains(world["unlock_world"]);
    });
    for (const Row& world : data.Table("world")) {
        data.Require(open.contains(world.Id()), world, "unlock_world", "can never be unlocked");
        CheckWorld(data, world);
    }

    for (const Row& floor : data.Table("dungeon")) {
        RequireEnemies(data, floor, Role::Normal, 1, DBMEnemy::MaxLevel);
        RequireEnemies(data, floor, Role::Boss, DungeonInfo::BossFloor, DBMEnemy::MaxLevel);
    }

    // A boss is drawn at its cell's level but placed at the level that the red sky makes of it.
    for (const Row& entry : data.Where("area_enemy", "enemy_type", static_cast<int>(Role::Boss))) {
        const Row* boss = data.Find("enemy", entry["enemy_id"]);
        data.Require(!boss || (*boss)["lv_max"] >= DBMEnemy::MaxLevel, entry, "enemy_id", "a boss needs lv_max 99");
    }
}
