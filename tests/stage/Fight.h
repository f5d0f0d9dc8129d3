/*
 * Runs real fights in the play stage without the play scene: the class itself acts as view and
 * presenter, feeding input to the GameMaster and counting what it reports. A test hires guards,
 * then calls Explore or Meet to build the stage, then steps the runtime, often through RunUntil.
 * Guards have to be hired first, because the party is handed over when the stage is set up.
 */
#pragma once

#include "app/XORandom.h"
#include "engine/core/Random.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scenes.h"
#include "rules/player/CharaStatus.h"
#include "rules/player/PlayerStatus.h"
#include "rules/world/WorldModel.h"
#include "stage/chara/CharaAnimation.h"
#include "stage/chara/CharaHealth.h"
#include "stage/chara/EnemyAction.h"
#include "stage/chara/GuardAction.h"
#include "stage/chara/PlayerAction.h"
#include "stage/driver/GameMaster.h"
#include "stage/driver/PlayStage.h"
#include "tests/support/SamplePlayer.h"
#include "tests/support/TestTables.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

/// The play stage with the shipped templates and tables, standing in for the play scene's view and presenter.
class Fight : public engine::Tracked, IPlayView, IPlayPresenter {
public:
    static constexpr int Slime = 101, Bat = 108, Cactus = 112, HiveGate = 201, StampedeGate = 290, Boar = 302;
    static constexpr int Swordsman = 1103, Knight = 1301, Archer = 1503, Cleric = 1701, Witch = 1801;

    explicit Fight(int seed = 1) {
        if (DBModel::Instance().dbMEnemyCache().RecordCount() == 0)
            DBModel::Instance().LoadMasters();
        // Both generators are seeded before the scene loads, so that equal seeds give equal
        // fights.
        XORandom::Shared().Srand(seed);
        engine::random::Seed(seed);
        engine::scenes::Load("TestFight");
        runtime.Step();

        gm = engine::scenes::FindComponent<GameMaster>();
        gm->SetPlayScene({this, Token()}, {this, Token()});
        gm->onGoalArea = {this, [this] { ++goals; }};
        gm->onGoalFloor = {this, [this] { ++goals; }};
        gm->onDyingPlayer = {this, [this] { ++deaths; }};
        gm->onKillEnemy = {this, [this] { ++kills; }};
        gm->onGetCoin = {this, [this](int amount, engine::Vec3) { coins += amount; }};
        // So much life that the leader outlasts a usual fight; a test that needs a weaker one has
        // to lower it.
        leader->SetLevelInfo({.life = 100'000});
        leader->FullCureLife();
    }

    CharaStatusPtr Hire(int characterId, int lv = 10) {
        const DBMCharacter master = DBModel::Instance().dbMCharacterCache().Find(characterId).value();
        const auto status = party.emplace_back(std::make_shared<CharaStatus>(master));
        // The party has already grown here, so the first guard gets uid 1. An unknown character or
        // skill id throws at value().
        status->SetCharacter({.character_uid = std::ssize(party), .character_id = characterId, .rarity = 5, .lv = lv});
        status->SetSkill(DBModel::Instance().dbMSkillCache().Find(master.skill_id).value());
        status->FullCureLife();
        return status;
    }

    /// Explores a meadow that is home to just this kind of enemy, or to nobody. `boss` stands at its end.
    void Explore(int enemyId, int lv, std::optional<DBTBoss> boss = {}, bool isHive = false) {
        // One row for each enemy type: 0 for the common enemy, 1 for the hive's gate, 2 for the
        // boss. The ids -1 and -2 fill the rows of a gate or boss that is not wanted.
        FillTable("dbm_area_enemy", fmt::format("area_id,enemy_id,enemy_rate,enemy_type\n1,{},1,0\n1,{},1,1\n1,{},1,2",
                                                enemyId, isHive ? HiveGate : -1, boss ? boss->enemy_id : -2));
        DBTWorld world = SampleWorld(1, 3);
        DBTMap& cell = world.maps[1];
        cell.enemy_lv = lv;
        cell.event_id = isHive;
        // The boss takes the cell's number whatever the caller set, and the cell takes the boss's
        // id, so that the two records agree. All of this has to be done before the world is handed
        // over below.
        if (boss) {
            boss->no = cell.no;
            cell.boss_id = boss->enemy_id;
            world.SetBoss(*boss);
        }
        WorldModel::Instance().SetCurrentWorld(world);
        EXPECT_TRUE(gm->SetupPlayStage(world, cell.no));
        gm->SetCharacters(leader, party);
    }

    /// One enemy of any kind, that far ahead of the leader.
    EnemyAction& Meet(int enemyId, int life, float distance = 1.5f) {
        // At least level 10, but never below the enemy's own minimum: a minimum of 3 gives 10, one
        // of 25 gives 25.
        const int lv = std::max(DBModel::Instance().dbMEnemyCache().Find(enemyId).value().lv_min, 10);
        // Placing it as the boss makes any kind appear exactly once, with no common enemies
        // around. The life of 1 is replaced below.
        Explore(0, lv, DBTBoss{.enemy_id = enemyId, .lv = lv, .life = 1});
        auto& enemy = static_cast<EnemyAction&>(*gm->Enemies().at(0));
        enemy.charaHealth()->SetLife(life, life);
        enemy.GetObject().SetPosition({distance, 0, 0});
        return enemy;
    }

    /// False when it has not come about within that many seconds.
    bool RunUntil(float seconds, const std::function<bool()>& isDone) {
        // Counts in frames of a sixtieth of a second, rounded down: 0.5 gives 30. The condition is
        // tested before each step, so nothing moves when it already holds, and once more after the
        // last one. It can be asked again after it was true, so it should have no side effects.
        for (int frames = static_cast<int>(seconds * 60); frames > 0 && !isDone(); --frames)
            runtime.Step();
        return isDone();
    }

    /// Where everyone is and how they are.
    std::string Snapshot() const {
        // Players come first, then enemies, with positions and animation times cut to three
        // decimals, so two runs can be compared as plain text.
        std::string text;
        for (const CharaList* side : {&gm->PlayerSides(), &gm->Enemies()}) {
            for (const CharaCore* chara : *side) {
                text += fmt::format("{} {:.3f},{:.3f} {} {} {:.3f}\n", chara->GetObject().Name(), chara->positionXY().x,
                                    chara->positionXY().y, chara->IsFacingRight(), chara->charaHealth()->Life(),
                                    chara->charaAnim()->timeAnimationNow());
            }
        }
        return text;
    }

    // The leader stands at place 0 of the players' side, so guard 0 is at place 1. The cast is
    // unchecked.
    GuardAction& Guard(size_t index = 0) const { return static_cast<GuardAction&>(*gm->PlayerSides().at(index + 1)); }
    CharaHealth& LeaderHealth() const { return *gm->player().charaHealth(); }

    // Declared before the handle and the party, so it is destroyed after them.
    engine::Runtime runtime;
    engine::Handle<GameMaster> gm;
    PlayerStatusPtr leader = std::make_shared<PlayerStatus>(DBTUser());
    CharaStatusList party;

    // The overrides below read these whenever the stage asks, so a test can change them between
    // two steps.
    engine::Vec2 joystick{0};
    bool isAttacking = false;
    bool isAuto = false;
    int shotsLeft = 0;
    // These add up over the whole life of the object; a second Explore does not reset them.
    int goals = 0, deaths = 0, kills = 0, coins = 0;

private:
    bool IsControlLocked() const override { return false; }
    // Always holds a direction, which is zero while the stick is untouched.
    std::optional<engine::Vec2> JoystickDirection() const override { return joystick; }
    bool IsAttackNow() const override { return isAttacking; }
    bool IsAutoMove() const override { return isAuto; }
    void SetEnemyGuides(bool, bool) override {}
    bool SetSpeedBuff(const BuffTimeInfo&) override { return false; }
    std::vector<engine::Rect> CoveredRects() const override { return {}; }
    bool HasShotGold() const override { return shotsLeft > 0; }
    // May go below zero: 1 shot left and 3 consumed gives -2, which HasShotGold treats as none.
    void ConsumeShotGold(int shotCount) override { shotsLeft -= shotCount; }
    void MoveInArea(float) override {}
};
