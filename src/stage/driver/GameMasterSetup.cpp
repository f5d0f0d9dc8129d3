/*
 * Sets up an area of the map or a floor of the tower and fills it with enemies. Both ways prepare
 * the leader and the background, remove the old enemies, spawn the new ones with their boss, and
 * hook up the callbacks last. The current area and the dungeon floor exclude each other: setting
 * one clears the other, and CheckEnd goes by whichever is set. During the fight, gates add enemies
 * one at a time through SpawnAreaEnemy.
 */
#include "app/SoundPlayer.h"
#include "rules/world/EnemyModel.h"
#include "rules/world/WorldModel.h"
#include "stage/chara/EnemyAction.h"
#include "stage/chara/PlayerAction.h"
#include "stage/driver/GameMaster.h"
#include "stage/driver/PlayStage.h"
#include "stage/scenery/PlayEffector.h"

bool GameMaster::SetupPlayStage(const DBTWorld& world, int mapNo) {
    if (!m_PlayStage)
        return false;
    CoverEffects();
    m_IsExploreInTower = false;
    const WorldModel& model = WorldModel::Instance();
    const std::optional<MapAreaInfo> mapArea = model.GetMapAreaInfo(mapNo);
    if (mapArea)
        SetArea(world, *mapArea, model.GetExtendEnemyLv());
    return mapArea.has_value();
}

void GameMaster::SetArea(const DBTWorld& world, const MapAreaInfo& mapArea, int extendLv) {
    m_CurrentArea = mapArea;
    m_DungeonInfo.reset();
    if (!mapArea.area)
        return;

    const DBTMap& map = mapArea.map;
    // The extra level is added to the cell's own, so 5 on a cell of level 20 gives enemies of
    // level 25. The boss gets the same extra on top of its own level.
    const int enemyLv = extendLv + map.enemy_lv;
    PrepareLeader(mapArea.CostScale());
    m_PlayStage->SetupArea(mapArea, enemyLv);

    // The old enemies have to go before the list is assigned anew, or their objects would stay on
    // the stage with nothing here to destroy them.
    ReleaseEnemies();
    m_Enemies = m_PlayStage->SpawnAreaEnemies(*m_Player, *mapArea.area, enemyLv, map.IsUnlocked());
    m_PlayStage->SpawnAreaGate(*m_Player, enemyLv, map, m_Enemies);
    if (const auto boss = map.IsBoss() ? world.GetBoss(map.no) : std::nullopt)
        m_PlayStage->SpawnBoss(*m_Player, extendLv + boss->lv, boss->enemy_id, boss->life, m_Enemies);
    // Comes last because it hooks up only what is in the list by now, the gate and boss included.
    SetupEnemyEvents();
}

bool GameMaster::SetupTowerStage(const DungeonInfo& floor) {
    if (!m_PlayStage)
        return false;
    CoverEffects();
    m_IsExploreInTower = true;
    m_IsFinished = false;
    SetTowerStage(floor);
    return true;
}

void GameMaster::SetTowerStage(const DungeonInfo& floor) {
    m_CurrentArea.reset();
    m_DungeonInfo = floor;
    const int lv = floor.towerLv;
    // Moved to the origin first, since PrepareLeader measures the target from where the leader
    // stands.
    m_Player->GetObject().SetPosition(engine::Vec3(0));
    PrepareLeader(1);
    m_PlayStage->SetupTower(floor.area, floor.dungeon, lv);

    ReleaseEnemies();
    m_Enemies = m_PlayStage->SpawnAreaEnemies(*m_Player, floor.area, lv, false);
    if (const auto boss =
            floor.IsBossFloor() ? EnemyModel::Instance().PickupAreaBoss(floor.area.area_id, lv) : std::nullopt)
        m_PlayStage->SpawnBoss(*m_Player, lv, boss->enemy_id, boss->GetLife(lv), m_Enemies);
    SetupEnemyEvents();
}

void GameMaster::CoverEffects() const {
    if (PlayEffector* effector = Effector())
        effector->SetCover(playView);
}

void GameMaster::PrepareLeader(float moveCost) const {
    m_Player->SetTargetPosition(m_Player->positionXY() + engine::Vec3(PlayStage::SpawnFieldArea, 0, 0));
    m_Player->SetMoveCost(moveCost);
}

void GameMaster::ReleaseEnemies() {
    // The list is emptied before the objects are destroyed, so nothing that looks at it meanwhile
    // finds an enemy that is going.
    for (CharaCore* enemy : std::exchange(m_Enemies, {})) {
        if (enemy)
            enemy->GetObject().Destroy();
    }
    m_Boss = nullptr;
}

void GameMaster::SetupEnemyEvents() {
    for (CharaCore* chara : m_Enemies) {
        auto* enemy = dynamic_cast<EnemyAction*>(chara);
        if (!enemy)
            continue;
        enemy->onHitDamage = {this, &GameMaster::OnHitDamage};
        enemy->onDying = {this, &GameMaster::OnDyingEnemy};
        // Remembered for the boss queries and the stampede gate's damage; with several bosses the
        // last in the list counts.
        if (enemy->IsBoss())
            m_Boss = enemy;
    }
}

void GameMaster::SpawnAreaEnemy(engine::Vec3 position, int enemyLv, const EnemyAction& parent) {
    // The limit itself still lets one through: with 30 enemies a 31st appears, and with 31 none
    // does.
    if (!m_PlayStage || std::ssize(m_Enemies) > LimitSpawn)
        return;
    EnemyAction* enemy = m_PlayStage->SpawnEnemy(*m_Player, position, enemyLv);
    if (!enemy)
        return;

    enemy->SetIsSpawn(true);
    enemy->onHitDamage = {this, &GameMaster::OnHitDamage};
    if (parent.IsStampedeGate()) {
        enemy->SetIsSpawnByStanpede(true);
        // This handler also wears down the gate, so killing what a stampede releases brings its
        // end nearer.
        enemy->onDying = {this, &GameMaster::OnDyingStanpedeEnemy};
    } else {
        enemy->onDying = {this, &GameMaster::OnDyingEnemy};
        AppRes::Play(AppRes::Sound::Skill);
    }
    m_Enemies.emplace_back(enemy);
}

void GameMaster::PlayDemoFloorCure() const {
    if (m_PlayStage)
        m_PlayStage->PlayDemoFloorCure(m_Player->positionXY());
}
