/*
 * Turns an area's enemy table into enemies standing ahead of the leader. PrepareEnemySpawn must
 * run first: it fills the template map, the gate list and the two weighted pools that the spawning
 * methods draw from. Each of those picks an id and a place and leaves the cloning to AddEnemy,
 * which yields null for an id that was not prepared. Positions carry their y as z too.
 */
#include "app/IListExtensions.h"
#include "app/XORandom.h"
#include "data/master/DBMArea.h"
#include "data/player/DBTMap.h"
#include "engine/scene/Scenes.h"
#include "rules/world/EnemyModel.h"
#include "stage/chara/CharaHealth.h"
#include "stage/chara/EnemyAction.h"
#include "stage/chara/PlayerAction.h"
#include "stage/driver/PlayStage.h"

using engine::Vec3;

// Bosses get a template here but enter no pool, so that SpawnBoss can find them while random picks
// cannot. They pass the same level test, made with `enemyLv` and not with the boss's own level;
// one that fails it is not spawned later.
void PlayStage::PrepareEnemySpawn(int areaId, int enemyLv) {
    m_AreaGates.clear();
    m_EnemyPrefabs.clear();
    Rows normal, moveable;
    const EnemyModel& model = EnemyModel::Instance();
    for (const DBMAreaEnemy& row : model.GetMasterAreaEnemies(areaId)) {
        const std::optional<DBMEnemy> master = model.GetMasterEnemy(row.enemy_id);
        if (!master || !master->FitsLevel(enemyLv))
            continue;
        const engine::Object* prefab = engine::templates::Find(std::string(EnemyPrefabPath) + master->asset_name);
        if (!prefab || !prefab->Get<EnemyAction>())
            continue;

        // Rows that share an enemy id share one entry here, yet each still counts in the pools.
        m_EnemyPrefabs[row.enemy_id] = prefab->Get<EnemyAction>();
        if (row.enemyType() == DBMAreaEnemy::EnemyType::Gate) {
            m_AreaGates.push_back(row);
        } else if (!row.IsBossType()) {
            normal.push_back(row);
            if (master->IsMoveable())
                moveable.push_back(row);
        }
    }

    m_ShuffledEnemies = PickupAreaEnemyByRate(normal);
    XORandom::Suffle(m_ShuffledEnemies);
    m_ShuffledMoveableEnemies = PickupAreaEnemyByRate(moveable);
    XORandom::Suffle(m_ShuffledMoveableEnemies);
}

// Rates of 30 and 10 give 75 and 25 copies, so a plain random pick from the result follows the
// rates. Fractions are cut off: three equal rates give 33 copies each, 99 rows in all.
PlayStage::Rows PlayStage::PickupAreaEnemyByRate(const Rows& enemies) {
    float sum = 0;
    for (const DBMAreaEnemy& row : enemies)
        sum += static_cast<float>(row.enemy_rate);
    // Without rates there is nothing to divide by, and the rows stay equally likely; a single row
    // needs no weight.
    if (sum <= 0 || enemies.size() < 2)
        return enemies;

    Rows weighted;
    for (const DBMAreaEnemy& row : enemies) {
        const float share = static_cast<float>(row.enemy_rate) * MaxEnemyRate / sum;
        // With rates of 1 and 999 the first share is 0.1, which would vanish when cut to a whole
        // number; the lower bound keeps one copy.
        weighted.insert(weighted.end(), static_cast<size_t>(std::clamp<float>(share, 1, MaxEnemyRate)), row);
    }
    return weighted;
}

CharaList PlayStage::SpawnAreaEnemies(const PlayerAction& player, const DBMArea& area, int enemyLv, bool isUnlocked) {
    CharaList spawns;
    if (m_ShuffledEnemies.empty())
        return spawns;

    int rate = area.GetEnemySpawnRate(enemyLv);
    if (isUnlocked)
        rate = rate * PercentUnlockEncount / 100;
    rate += XORandom::RandRange(0, PercentSpawnRand + 1);

    // Slot 0 is where the leader stands.
    std::array<bool, SpawnCount> isTaken{};
    // This fixes how many slots are filled, and the shuffle then decides which. A rate of 50 fills
    // slots 1 to 15, since 100 * 15 <= 50 * 30; a rate of 3 fills none.
    for (int slot = 1; slot < SpawnCount; ++slot)
        isTaken[slot] = 100 * slot <= rate * SpawnCount;
    XORandom::Suffle(isTaken, 1);

    const float start = player.positionXY().x;
    for (int slot = 1; slot < SpawnCount; ++slot) {
        if (!isTaken[slot])
            continue;
        float x = start + SpawnGaps * static_cast<float>(slot);
        // Slot 13 lies 2.925 ahead and moves to 5.925, while slot 14 at 3.15 stays. Moved enemies
        // therefore stand among those of the later slots, and x does not rise steadily with the
        // slot.
        if (x < start + SpawnShiftRange)
            x += SpawnShiftRange;
        if (x > player.targetPosition().x)
            break;
        const int enemyId = IListExtensions::GetRandom(m_ShuffledEnemies).enemy_id;
        const float y = XORandom::RandRange(m_FieldYRangeMin, m_FieldYRangeMax);
        // Numbers start at 1 and count only enemies that were really added; gates, bosses and
        // later arrivals get 0.
        const int no = static_cast<int>(spawns.size()) + 1;
        if (EnemyAction* enemy = AddEnemy(enemyId, enemyLv, {x, y, y}, player.GetObject().Parent(), no))
            spawns.emplace_back(enemy);
    }
    return spawns;
}

// The last slot, 29 * 0.225 = 6.525 ahead of the leader, in the middle of the y range.
Vec3 PlayStage::FieldEnd(const PlayerAction& player) const {
    const float middle = (m_FieldYRangeMin + m_FieldYRangeMax) / 2;
    return {player.positionXY().x + SpawnGaps * (SpawnCount - 1), middle, middle};
}

void PlayStage::SpawnAreaGate(const PlayerAction& player, int enemyLv, const DBTMap& map, CharaList& spawns) {
    if (!map.IsLocked() || !map.IsEnemyHive() || m_AreaGates.empty())
        return;
    // The gate list is not weighted, so the rows' rates play no part in this pick.
    const int enemyId = IListExtensions::GetRandom(m_AreaGates).enemy_id;
    if (EnemyAction* gate = AddEnemy(enemyId, enemyLv, FieldEnd(player), player.GetObject().Parent(), 0)) {
        gate->SetIsGate(true);
        spawns.emplace_back(gate);
    }
}

void PlayStage::SpawnBoss(const PlayerAction& player, int bossLv, int bossEnemyId, int bossLife, CharaList& spawns) {
    EnemyAction* boss = AddEnemy(bossEnemyId, bossLv, FieldEnd(player), player.GetObject().Parent(), 0);
    if (!boss)
        return;
    // Only the spawned enemy can tell whether it is such a gate, so it is moved afterwards, to
    // 6.525 + 5 = 11.525 ahead.
    if (boss->IsStampedeGate())
        boss->GetObject().SetPosition(FieldEnd(player) + Vec3(SpawnOuter, 0, 0));
    // A run that was lost after its boss had fallen records no life for it, and without any it could never die.
    boss->charaHealth()->SetLife(std::max(bossLife, 1), boss->charaHealth()->LifeMax());
    boss->SetIsBoss(true);
    spawns.emplace_back(boss);
}

EnemyAction* PlayStage::SpawnEnemy(const PlayerAction& player, Vec3 position, int enemyLv) {
    if (m_ShuffledEnemies.empty())
        return nullptr;
    // Neither pool holds gates or bosses. The general one is the fallback when no kind here can
    // move.
    const Rows& pool = m_ShuffledMoveableEnemies.empty() ? m_ShuffledEnemies : m_ShuffledMoveableEnemies;
    position.z = position.y;
    return AddEnemy(IListExtensions::GetRandom(pool).enemy_id, enemyLv, position, player.GetObject().Parent(), 0);
}

EnemyAction* PlayStage::AddEnemy(int enemyId, int lv, Vec3 position, engine::Object* parent, int no) {
    const std::optional<DBMEnemy> master = EnemyModel::Instance().GetMasterEnemy(enemyId);
    const auto prefab = m_EnemyPrefabs.find(enemyId);
    if (!master || prefab == m_EnemyPrefabs.end())
        return nullptr;

    EnemyAction& enemy = engine::Clone(*prefab->second, parent);
    enemy.GetObject().SetName(enemy.GetObject().Name() + "_" + std::to_string(no));
    enemy.SetEnemy(*master, lv, position);
    return &enemy;
}
