/*
 * Puts bosses on cells of the working copy, records their fights and takes them away again. A boss
 * is held twice, as a row in the world's bosses and as boss_id on its cell; SetBossInMap and
 * LeaveBossFromMap change the cell alone, so their callers must settle the row. SpawnBossMaps
 * clears the old bosses before it asks PickupBossEnemy for new ones. Only BeatBoss stores the
 * world; after the other changes that is left to the caller.
 */
#include "app/IListExtensions.h"
#include "app/Saturate.h"
#include "rules/Lookup.h"
#include "rules/world/EnemyModel.h"
#include "rules/world/WorldModel.h"

#include <algorithm>

namespace {

/// Bosses come only once this much of the world is explored, in hundredths of a percent.
constexpr int AreaUnlockPercent = 5000;

/// The cells on which today's bosses may stand. All have one level: that of the cell that came to the front last,
/// which is a high one but not always the highest.
std::vector<DBTMap> FindBossCandidates(const DBTWorld& world) {
    std::vector<DBTMap> candidates;
    for (const DBTMap& map : world.maps) {
        if (!map.IsExist() || map.IsLocked() || map.IsHomeTown() || map.no == world.last_map_no)
            continue;
        // The back is the lowest level so far, and a cell that is not below it goes to the front.
        // Levels 5, 3, 9, 7 end up as 7, 9, 5, 3, so the cells of level 7 are chosen.
        const bool isWeakest = candidates.empty() || map.enemy_lv < candidates.back().enemy_lv;
        candidates.insert(isWeakest ? candidates.end() : candidates.begin(), map);
    }
    return Where(candidates, [&](const DBTMap& map) { return map.enemy_lv == candidates.front().enemy_lv; });
}

} // namespace

std::vector<DBTMap> WorldModel::SpawnBossMaps() {
    if (!m_DBTWorld || !m_DBMWorld)
        return {};
    std::vector<DBTMap> changed;
    // A copy, because RemoveBoss changes the list while the loop runs.
    const std::vector<DBTBoss> leaving(m_DBTWorld->bosses.rbegin(), m_DBTWorld->bosses.rend());
    for (const DBTBoss& boss : leaving) {
        if (const auto map = LeaveBossFromMap(boss.no)) {
            m_DBTWorld->RemoveBoss(boss.no);
            changed.push_back(*map);
        }
    }
    if (!m_DBTWorld->IsRedSkyDay() || !m_DBMWorld->IsBossSpawn())
        return changed;
    for (const DBTBoss& boss : PickupBossEnemy(m_DBMWorld->boss_spawn)) {
        if (const auto map = SetBossInMap(boss.no, boss.enemy_id)) {
            m_DBTWorld->SetBoss(boss);
            changed.push_back(*map);
        }
    }
    return changed;
}

std::vector<DBTBoss> WorldModel::PickupBossEnemy(int pickupCount) const {
    const DBTWorld& world = RequireWorld();
    if (world.CalculateUnlockAreaPercent() < AreaUnlockPercent)
        return {};
    std::vector<DBTBoss> bosses;
    std::vector<DBTMap> candidates = FindBossCandidates(world);
    while (!candidates.empty() && std::ssize(bosses) < pickupCount) {
        const DBTMap map = IListExtensions::GetRandom(candidates);
        // A drawn cell is out whether or not a boss is found for it, so the loop ends and the
        // result may hold fewer than pickupCount.
        std::erase(candidates, map);
        if (const auto enemy = EnemyModel::Instance().PickupAreaBoss(map.area_id, map.enemy_lv)) {
            bosses.push_back({.enemy_id = enemy->enemy_id,
                              .no = map.no,
                              .lv = map.enemy_lv,
                              .life = enemy->GetLife(map.enemy_lv),
                              .day = world.PassDays()});
        }
    }
    return bosses;
}

std::optional<DBTMap> WorldModel::SetBossInMap(int mapNo, int enemyId) {
    auto map = GetMap(mapNo);
    if (map) {
        map->boss_id = enemyId;
        m_DBTWorld->SetMap(*map);
    }
    return map;
}

std::optional<DBTMap> WorldModel::LeaveBossFromMap(int mapNo) {
    return SetBossInMap(mapNo, 0);
}

std::optional<DBTBoss> WorldModel::GetBoss(int mapNo) const {
    return m_DBTWorld ? m_DBTWorld->GetBoss(mapNo) : std::nullopt;
}

std::optional<DBTBoss> WorldModel::UpdateBossLife(int mapNo, int life) {
    const bool isBeaten = life <= 0;
    auto boss = GetBoss(mapNo);
    // A final blow clears the cell even when it has no boss row; the result is then none.
    if ((isBeaten && !LeaveBossFromMap(mapNo)) || !boss)
        return std::nullopt;
    boss->life = std::max(life, 0);
    boss->battle_count = SaturateAdd(boss->battle_count, 1);
    if (isBeaten)
        m_DBTWorld->RemoveBoss(mapNo);
    else
        m_DBTWorld->SetBoss(*boss);
    return boss;
}

std::optional<DBTBoss> WorldModel::BeatBoss(int mapNo) {
    const auto boss = UpdateBossLife(mapNo, 0);
    // Runs even when there was no boss to beat.
    StoreWorld();
    return boss;
}
