#pragma once

#include "app/AppDef.h"
#include "engine/scene/Component.h"
#include "rules/player/BuffTimeInfo.h"
#include "rules/progress/TimeBonusInfo.h"
#include "rules/world/DungeonInfo.h"
#include "rules/world/MapAreaInfo.h"
#include "stage/chara/CharaList.h"
#include "stage/driver/IHomeStage.h"
#include "stage/driver/IPlayScene.h"
#include "stage/scenery/DamageState.h"

#include <map>

class CharaStatus;
class EnemyAction;
class GuardAction;
class PlayEffector;
class PlayerAction;
class PlayerStatus;
class PlayStage;
class TimeBonusAction;
class Weather;
struct DBTWorld;

/// Drives the side-view stage of the home and play scenes (the templates `stage/home` and `stage/play`): it holds the
/// characters, runs them each frame, watches for the end of the area or floor, and tells the scene's presenter what
/// happens. It saves nothing.
class GameMaster : public engine::Component {
public:
    using StatusList = std::vector<std::shared_ptr<CharaStatus>>;

    /// How far behind the leader party members come and go.
    static constexpr float GuardSpawnDist = 3.5f;
    /// How long the leader cannot be hurt after a continue.
    static constexpr float NoDamageTime = 1.0f;
    /// Gates release nothing while more enemies than this are on the stage.
    static constexpr int LimitSpawn = 30;
    static constexpr std::string_view GuardPrefabPath = "Prefabs/Guards/";

    // For the play scene
    /// Not raised once the stage has been won.
    engine::Callback<> onDyingPlayer;
    engine::Callback<PlayerStatus&> onChangePlayerLife;
    engine::Callback<> onChangeCharaLife;
    /// With the enemy's id, its position, and whether a stampede gate released it.
    engine::Callback<int, engine::Vec3, bool> onKillEnemy;
    /// With the enemy's id, where it was hit, and whether that was its first wound.
    engine::Callback<int, engine::Vec3, bool> onHitEnemy;
    engine::Callback<int, engine::Vec3> onGetCoin;
    /// With the leader's position.
    engine::Callback<const MapAreaInfo&, engine::Vec3> onGoalArea;
    engine::Callback<const DungeonInfo&> onGoalFloor;
    /// The token at that position was tapped.
    engine::Callback<engine::Vec3, const TimeBonusInfo&> onShowTimeBonus;

    // For the home scene
    engine::Callback<> onPassedDay;
    engine::Callback<const DBTMap&, const DropMaterialInfo&> onPopBuilding;

    /// A scene binds `playView` and `playPresenter`, or `m_HomeStage`, to components that have those interfaces.
    void Bind(engine::Fields& fields) override;
    /// The same from code.
    void SetPlayScene(engine::Handle<IPlayView> view, engine::Handle<IPlayPresenter> presenter);
    void SetHomeStage(engine::Handle<IHomeStage> town) { m_HomeStage = std::move(town); }

    /// While paused only the town goes on.
    bool IsPause() const { return m_IsPause; }
    void SetIsPause(bool isPause) { m_IsPause = isPause; }
    /// The end of the area or floor has been raised.
    bool IsFinished() const { return m_IsFinished; }
    void SetIsFinished(bool isFinished) { m_IsFinished = isFinished; }

    PlayerAction& player() const { return *m_Player; }
    PlayStage* playStage() const { return m_PlayStage; }
    IHomeStage* homeStage() const { return m_HomeStage; }
    Weather* weather() const { return m_Weather; }
    TimeBonusAction* timeBonusAction() const { return m_TimeBonusAction; }
    /// The leader first.
    const CharaList& PlayerSides() const { return m_PlayerSides; }
    const CharaList& Enemies() const { return m_Enemies; }

    // What the characters go by
    float FieldYRangeMin() const;
    float FieldYRangeMax() const;
    engine::Vec3 SpawnLeft() const;
    bool IsBossNotice() const;
    float SeparationVal() const { return m_SeparationVal; }
    float AlignmentVal() const { return m_AlignmentVal; }
    float CohesionVal() const { return m_CohesionVal; }
    float SkillGaugeSpeed() const { return 1; }
    NPCTarget PikupNPCTarget(NPCAction& npc) const;

    // The stage
    /// False, a failure to load, without a play stage or such a cell. Throws when the background is missing.
    bool SetupPlayStage(const DBTWorld& world, int mapNo);
    bool SetupTowerStage(const DungeonInfo& floor);
    const std::optional<MapAreaInfo>& currentArea() const { return m_CurrentArea; }
    const std::optional<DungeonInfo>& dungeonInfo() const { return m_DungeonInfo; }
    bool IsExploreInTower() const { return m_IsExploreInTower; }
    void SetIsExploreInTower(bool isInTower) { m_IsExploreInTower = isInTower; }
    /// The cell that is being explored has a boss.
    bool IsBossSpawn() const { return m_CurrentArea && m_CurrentArea->map.IsBoss(); }
    /// 0 when there is none.
    int BossLife() const;
    /// For a gate, during the fight.
    void SpawnAreaEnemy(engine::Vec3 position, int enemyLv, const EnemyAction& parent);
    void PlayDemoFloorCure() const;

    // The party
    /// Members who are no longer among `guards` walk off, and those who are down wait to be cured.
    void SetCharacters(std::shared_ptr<PlayerStatus> playerStatus, const StatusList& guards);
    /// Cures those on the stage and brings back the fallen.
    void FullCureGuards();
    /// The continue after the leader's death.
    void ReviveLife();
    /// The run's result has banked the party as it is: from now on nothing on the stage hurts the leader or a party
    /// member, those placed later included, since their statuses are the party's records. A shot still in flight, or
    /// a hit landing as the scene changes, would otherwise wear a member after its last save.
    void SparePlayerSide();

    /// Once a second, with the game time since the last call.
    void OnIntervalInPlay(float deltaTime);
    void OnIntervalInHome(float deltaTime);

    // Speed
    AppDef::PlaySpeed playSpeed() const { return m_PlaySpeed; }
    void SetPlaySpeed(AppDef::PlaySpeed speed);
    AppDef::PlaySpeed SetNextSpeed();
    /// Applies the present play speed anew; the buff itself changes nothing until it runs out.
    void SetSpeedBuff(std::optional<BuffTimeInfo> speedBuffInfo);
    bool IsActiveSpeedBuff() const { return m_SpeedBuffInfo && m_SpeedBuffInfo->InActive(); }

    // The time-bonus token
    /// Shows it if the bonus is due.
    void SetTimeBonus(const TimeBonusInfo& timeBonus);
    void UnsetTimeBonus();
    void FadeOutTimeBonus() const;
    /// Fades it out if its bonus needs an advert.
    void UnsetAdCheckTimeBonus() const;

private:
    void OnUpdate() override;
    void UpdateCharacters(float deltaTime);
    void UpdateLeader(float deltaTime);
    void CheckEnd();
    void PopBuilding() const;
    PlayEffector* Effector() const;
    EnemyAction* LivingBoss() const;

    void HookLeader(std::shared_ptr<PlayerStatus> playerStatus);
    void SendOff(CharaCore& member);
    /// Places the member behind the leader, unless its template is missing.
    void AddGuard(const std::shared_ptr<CharaStatus>& status);
    GuardAction* LoadGuardPrefab(const std::string& assetName) const;
    void OnDoneGuardSkill(int64_t cuid) const;

    void SetArea(const DBTWorld& world, const MapAreaInfo& mapArea, int extendLv);
    void SetTowerStage(const DungeonInfo& floor);
    /// The numbers and marks of the fight keep out from under the play view's controls.
    void CoverEffects() const;
    void PrepareLeader(float moveCost) const;
    void ReleaseEnemies();
    void SetupEnemyEvents();

    void OnHitDamage(CharaCore& chara, engine::Vec3 posHit, int damage, DamageState state, bool isFirstHit) const;
    void OnChangeLife(CharaCore& chara, int value) const;
    void OnDyingPlayer() const;
    void OnDyingGuard(CharaCore& chara);
    void OnDyingEnemy(CharaCore& chara);
    void OnDyingStanpedeEnemy(CharaCore& chara);
    int CoinsOf(const EnemyAction& enemy) const;

    bool m_IsPause = false;
    bool m_IsFinished = false;
    engine::Handle<PlayerAction> m_Player;
    engine::Handle<PlayStage> m_PlayStage;
    engine::Handle<IHomeStage> m_HomeStage;
    engine::Handle<Weather> m_Weather;
    engine::Handle<IPlayView> playView;
    engine::Handle<IPlayPresenter> playPresenter;

    CharaList m_PlayerSides;
    CharaList m_Enemies;
    CharaList m_PartyLeaves;
    /// The members on the player side, by their character's uid.
    std::map<int64_t, engine::Handle<CharaCore>> m_Guards;
    StatusList m_GuardAwaits;
    engine::Handle<EnemyAction> m_Boss;

    float m_SeparationVal = 0.5f;
    float m_AlignmentVal = 1;
    float m_CohesionVal = 1;

    engine::Handle<TimeBonusAction> m_TimeBonusAction;
    std::optional<TimeBonusInfo> m_TimeBonusInfo;
    std::optional<MapAreaInfo> m_CurrentArea;
    std::optional<DungeonInfo> m_DungeonInfo;
    bool m_IsExploreInTower = false;
    std::optional<BuffTimeInfo> m_SpeedBuffInfo;
    AppDef::PlaySpeed m_PlaySpeed = AppDef::PlaySpeed::Normal;
    float m_PrevMoveDistance = 0;
    bool m_IsPlayerSideSpared = false;
};
