#pragma once

#include "data/master/DBMAreaEnemy.h"
#include "engine/scene/Component.h"
#include "stage/chara/CharaList.h"
#include "stage/scenery/StageAreaDeck.h"

#include <map>

namespace engine {
class ParticleEmitter;
}

class EnemyAction;
class PlayEffector;
class PlayerAction;
struct DBMArea;
struct DBMDungeon;
struct DBTMap;
struct MapAreaInfo;

/// The ground of a run: its background, its effects, and the enemies that the area's table puts in front of the leader.
/// An enemy whose record or template is missing, or that is not met at this level, is left out.
class PlayStage : public engine::Component {
public:
    using Rows = std::vector<DBMAreaEnemy>;

    static constexpr std::string_view EnemyPrefabPath = "Prefabs/Enemies/";
    static constexpr int MaxEnemyRate = 100;
    /// The field is this many slots long, each `SpawnGaps` wide.
    static constexpr int SpawnCount = 30;
    static constexpr float SpawnGaps = 0.225f;
    static constexpr float SpawnFieldArea = 6.75f;
    /// No enemy starts nearer to the leader.
    static constexpr float SpawnShiftRange = 3.0f;
    static constexpr float SpawnOuter = 5.0f;
    static constexpr engine::Vec3 SpawnLeft{-SpawnOuter, 0, 0};
    static constexpr int PercentUnlockEncount = 50;
    static constexpr int PercentSpawnRand = 5;

    /// Repeats each row by its share of the rates, in percent, and at least once.
    static Rows PickupAreaEnemyByRate(const Rows& enemies);

    void Bind(engine::Fields& fields) override;

    PlayEffector* playEffector() const { return m_PlayEffector; }
    float FieldYRangeMin() const { return m_FieldYRangeMin; }
    float FieldYRangeMax() const { return m_FieldYRangeMax; }

    /// These three throw when the deck has no such background.
    void SetupArea(const MapAreaInfo& mapArea, int enemyLv);
    void SetupTower(const DBMArea& area, const DBMDungeon& dungeon, int enemyLv);
    void SetNextArea(const std::string& assetName, float fadetime);
    void PrepareEnemySpawn(int areaId, int enemyLv);

    CharaList SpawnAreaEnemies(const PlayerAction& player, const DBMArea& area, int enemyLv, bool isUnlocked);
    /// These two append to `spawns`. Only a hive that is still locked has a gate.
    void SpawnAreaGate(const PlayerAction& player, int enemyLv, const DBTMap& map, CharaList& spawns);
    void SpawnBoss(const PlayerAction& player, int bossLv, int bossEnemyId, int bossLife, CharaList& spawns);
    /// One more during the fight, of a kind that can walk if the area has any.
    EnemyAction* SpawnEnemy(const PlayerAction& player, engine::Vec3 position, int enemyLv);
    EnemyAction* AddEnemy(int enemyId, int lv, engine::Vec3 position, engine::Object* parent, int no);

    void PlayDemoFloorCure(engine::Vec3 position) const;

protected:
    void OnCreated() override;

private:
    engine::Vec3 FieldEnd(const PlayerAction& player) const;

    StageAreaDeck m_AreaDeck;
    engine::Handle<PlayEffector> m_PlayEffector;
    engine::Handle<engine::ParticleEmitter> effFloorCure;
    float m_FieldYRangeMin = -0.1f;
    float m_FieldYRangeMax = 0.1f;

    Rows m_AreaGates;
    Rows m_ShuffledEnemies;
    Rows m_ShuffledMoveableEnemies;
    /// The templates of all who can be met here, by enemy id.
    std::map<int, engine::Handle<EnemyAction>> m_EnemyPrefabs;
};
