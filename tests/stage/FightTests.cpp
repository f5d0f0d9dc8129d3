/*
 * Plays fights on a test stage and checks what comes of them: damage, skills, spawning, death,
 * revival and how a stage ends. A test builds a Fight, which owns the leader, the party and the
 * runtime, fills it with Hire and then Meet or Explore, and advances it with Run, Step or
 * RunUntil, which tells whether a condition came true before its time ran out. Wounds listens in
 * on one character's hits, so that many conditions simply wait for its list to fill. Calls made
 * between two steps show what must take effect at once, and a run after an event shows that it
 * does not happen twice.
 */
#include "engine/core/Time.h"
#include "stage/chara/CharaBuffDisplay.h"
#include "stage/chara/EquipAction.h"
#include "stage/chara/MagicShot.h"
#include "tests/stage/Fight.h"

using engine::Vec3;

namespace {

// Life for a foe that has to outlast its test. The stampede test also uses it as a blow that
// nothing there survives.
constexpr int Tough = 1'000'000;

/// Notes the damage of every hit on a character that was not evaded, in place of the driver.
struct Wounds : engine::Tracked {
    // The callback writes through the captured this, so hits land in the object built here and not
    // in a copy of it.
    explicit Wounds(CharaCore& chara) {
        chara.onHitDamage = {this, [this](CharaCore&, Vec3, int damage, DamageState state, bool) {
                                 // States other than Miss are kept whatever their damage, so a hit
                                 // for zero would still count as an entry.
                                 if (state != DamageState::Miss)
                                     list.push_back(damage);
                             }};
    }

    // Checks each noted hit against half the attack less a quarter of the defense, from an eighth
    // below to an eighth above with a further fifth on top. Attack 100 against defense 40 gives a
    // base of 40 and a range of 35 to 54. Attack 10 against defense 40 gives -5, and both bounds
    // become 1. An empty list passes, so wait for hits before calling this.
    void ExpectByFormula(int attack, int defense) const {
        const float base = static_cast<float>(attack) / 2 - static_cast<float>(defense) / 4;
        for (const int damage : list) {
            EXPECT_GE(damage, std::max(1, static_cast<int>(base * 0.875f)));
            EXPECT_LE(damage, std::max(1, static_cast<int>(base * 1.125f * 1.2f)));
        }
    }

    std::vector<int> list;
};

// Loads the masters first, because callers loop over the records before they have built a Fight.
// The plain auto return never hands on a reference, so the loop does not hang on one into the
// cache.
template <class Cache>
auto AllOf(Cache& cache) {
    DBModel::Instance().LoadMasters();
    return cache.GetAllRecords();
}

void HireFullParty(Fight& fight, int lv) {
    for (const int id : {Fight::Swordsman, Fight::Knight, Fight::Archer, Fight::Cleric, Fight::Witch})
        fight.Hire(id, lv);
}

// Finds the shots through the scene by name, not through a Fight, so the scene must be loaded. The
// cast lets the count be compared with plain int literals.
int CountShots() {
    return static_cast<int>(engine::scenes::Find("TestFight")->GetAllInChildren<MagicShot>(true).size());
}

} // namespace

// Takes each character through ordinary blows, its skill, and back to ordinary blows, in a fresh
// Fight so that no buff or wound carries over.
TEST(Fight, EveryGuardStrikesByTheFormulaAndUsesItsSkill) {
    for (const DBMCharacter& master : AllOf(DBModel::Instance().dbMCharacterCache())) {
        SCOPED_TRACE(master.asset_name);
        Fight fight;
        const CharaStatusPtr status = fight.Hire(master.character_id, 40);
        EnemyAction& gate = fight.Meet(Fight::HiveGate, Tough, 2.2f);
        Wounds wounds(gate);
        // A failed ASSERT leaves the whole test, so the characters after this one are then not
        // tried.
        ASSERT_TRUE(fight.RunUntil(20, [&] { return wounds.list.size() >= 2; }));
        wounds.ExpectByFormula(status->AttackVal(), gate.DefenseVal());

        const DBMSkill& skill = status->Skill();
        GuardAction& guard = fight.Guard();
        // Wounds the guard deeply so that a cure has room: with 200 life at most and a rate of 30,
        // the cure adds 60, which a nearly full guard could not take in. The life is read back
        // afterwards, so the check holds whatever the blow really took.
        guard.charaHealth()->HitDamage(status->LifeMax() * 3 / 4);
        const int lifeBefore = guard.charaHealth()->Life();
        // The skill is asked for on the status, and the guard on the stage has to notice it and
        // change its animation.
        status->DoneSkill();
        ASSERT_TRUE(fight.RunUntil(4, [&] { return guard.charaAnim()->IsState(CharaAnimation::StateExtra); }));

        if (skill.skillType() == DBMSkill::SkillType::Attack) {
            // Drops the ordinary blows noted so far, which would not fit the skill's attack.
            wounds.list.clear();
            EXPECT_TRUE(fight.RunUntil(2, [&] { return !wounds.list.empty(); }));
            // The rate is a percentage applied in whole numbers before the formula: attack 45 at
            // 150 counts as 67.
            wounds.ExpectByFormula(status->AttackVal() * skill.effect_rate / 100, gate.DefenseVal());
        } else if (skill.skillType() == DBMSkill::SkillType::Cure) {
            EXPECT_EQ(guard.charaHealth()->Life(), lifeBefore + status->LifeMax() * skill.effect_rate / 100);
        } else if (skill.buffType() == DBMSkill::BuffType::Drop) {
            // This buff shows in the leader's drop rate; the other buffs are looked for on the
            // guard's own display.
            EXPECT_EQ(fight.leader->ExtendDropRate(), skill.effect_rate);
        } else {
            EXPECT_TRUE(guard.charaBuffDisplay()->IsVisible());
            EXPECT_EQ(guard.charaBuffDisplay()->IndexDisplay(), skill.buff_type);
        }
        // The skill must let go of the guard: it has to get back to its attack animation.
        EXPECT_TRUE(fight.RunUntil(6, [&] { return guard.charaAnim()->IsState(CharaAnimation::StateAttack); }));
    }
}

TEST(Fight, EveryEnemyHurtsTheLeaderUnreducedAndTakesCoins) {
    for (const DBMEnemy& master : AllOf(DBModel::Instance().dbMEnemyCache())) {
        // Waiting for two blows from an enemy without attack would fail at the time limit.
        if (master.atk_max == 0)
            continue;
        SCOPED_TRACE(master.asset_name);
        Fight fight;
        EnemyAction& enemy = fight.Meet(master.enemy_id, Tough);
        const Wounds leader(fight.gm->player());
        ASSERT_TRUE(fight.RunUntil(25, [&] { return leader.list.size() >= 2; }));
        // Exact equality: neither a defense nor a random spread may alter a blow on the leader.
        EXPECT_EQ(leader.list[0], enemy.AttackVal());

        // Puts the enemy on a known spot ahead before the gun opens up, so the result does not
        // depend on where the fight had taken it.
        enemy.GetObject().SetPosition({2, 0, 0});
        fight.isAttacking = true;
        fight.shotsLeft = 8;
        EXPECT_TRUE(fight.RunUntil(2, [&] { return !enemy.charaHealth()->IsFullLife(); }));
    }
}

// An enemy that strikes from where it cannot hit stays there, and the run never ends.
TEST(Fight, ABlowReachesWhoeverItIsStruckAtAcrossTheWholePath) {
    for (const int enemyId : {Fight::Slime, Fight::Boar}) {
        for (float above = -0.65f; above < 0.7f; above += 0.02f) {
            Fight fight;
            // Enemy and leader each take half of the offset, so they lie apart by the whole of it,
            // evenly about the middle of the path. For 0.3 the enemy stands at 0.15 and the leader
            // at -0.15, in y and z alike.
            fight.Meet(enemyId, Tough).GetObject().SetPosition({0.5f, above / 2, above / 2});
            fight.gm->player().GetObject().SetPosition({0, -above / 2, -above / 2});
            const Wounds leader(fight.gm->player());
            EXPECT_TRUE(fight.RunUntil(15, [&] { return !leader.list.empty(); })) << enemyId << " at " << above;
        }
    }
}

TEST(Fight, EveryEquipmentHasItsTemplate) {
    Fight fight;
    const CharaStatusPtr status = fight.Hire(Fight::Knight);
    fight.Meet(Fight::Slime, Tough);
    for (const DBMMaterial& material : DBModel::Instance().dbMMaterialCache().GetAllRecords()) {
        if (material.equipPart() == DBMMaterial::EquipPart::None)
            continue;
        // One knight is dressed anew with each material, whatever its part, through the main slot.
        status->SetEquipMaterial(material, DBTCharacter::EquipSlot::EquipMain);
        // Nothing steps in between, so the new template must be in hand as soon as the slot is
        // set. The ASSERT also guards the dereference below, where the name proves that the former
        // piece was replaced.
        ASSERT_TRUE(fight.Guard().equipRight()) << material.asset_name;
        EXPECT_EQ(fight.Guard().equipRight()->GetObject().Name(), material.asset_name);
    }
}

TEST(Fight, OnlyShootersReachAFlier) {
    for (const auto& [guard, reaches] : {std::pair(Fight::Swordsman, false), {Fight::Archer, true}}) {
        Fight fight;
        fight.Hire(guard, 60);
        const Wounds wounds(fight.Meet(Fight::Bat, Tough));
        // For the swordsman the time must run out without a hit, so RunUntil's own result is
        // compared with the expectation.
        EXPECT_EQ(fight.RunUntil(12, [&] { return !wounds.list.empty(); }), reaches) << guard;
    }
}

TEST(Fight, TheGunFiresOnItsBeatForAsLongAsThereIsGold) {
    Fight fight;
    fight.Meet(Fight::HiveGate, Tough, 2.4f);
    fight.isAttacking = true;
    fight.shotsLeft = 10;
    fight.runtime.Run(1);
    // Seven of the ten shots leave in the first stretch. The other three follow in the second,
    // after which attacking goes on with nothing left to pay for a shot.
    EXPECT_EQ(fight.shotsLeft, 3);
    fight.runtime.Run(2);
    // Counts shots still in the scene: ten here means that none has been removed yet and no
    // eleventh was fired. Later all must be gone.
    EXPECT_EQ(CountShots(), 10);
    fight.runtime.Run(4);
    EXPECT_EQ(CountShots(), 0);
}

TEST(Fight, AHiveAndATowerFloorEachEndExactlyOnce) {
    for (const bool isTower : {true, false}) {
        Fight fight;
        HireFullParty(fight, isTower ? 40 : 12);
        fight.isAuto = true;
        if (isTower) {
            ASSERT_TRUE(fight.gm->SetupTowerStage(WorldModel::GetDungeonInfo(10).value()));
            // The tower stage is set up first and the characters are placed on it afterwards.
            fight.gm->SetCharacters(fight.leader, fight.party);
            EXPECT_GT(fight.gm->BossLife(), 0);
        } else {
            fight.Explore(Fight::Slime, 10, {}, true);
        }
        // Counted before the fight changes the list, and signed so that it compares with the int
        // count of kills.
        const auto placed = std::ssize(fight.gm->Enemies());
        ASSERT_TRUE(fight.RunUntil(120, [&] { return fight.goals > 0; })) << fight.Snapshot();
        // Runs on past the first goal so that a second report would show.
        fight.runtime.Run(3);
        EXPECT_EQ(fight.goals, 1);
        EXPECT_GE(fight.kills, placed + (isTower ? 0 : 1)) << "the gate releases more";
        EXPECT_GT(fight.coins, 0);
        EXPECT_TRUE(fight.gm->player().IsFinishPose());
    }
}

TEST(Fight, AStampedeIsCappedAndWornDownByItsOwnEnemies) {
    Fight fight;
    fight.Explore(Fight::Slime, 20, DBTBoss{.enemy_id = Fight::StampedeGate, .lv = 20, .life = 5});
    // The 31 include the gate itself, which the loop below has to skip. Running on shows that the
    // number is a ceiling and not a moment in passing.
    EXPECT_TRUE(fight.RunUntil(120, [&] { return fight.gm->Enemies().size() == 31; }));
    fight.runtime.Run(7);
    EXPECT_EQ(fight.gm->Enemies().size(), 31u);

    int gateLife = 5;
    // Walks a list of its own, since killing enemies may change the one the stage keeps.
    for (CharaCore* chara : CharaList(fight.gm->Enemies())) {
        auto& enemy = static_cast<EnemyAction&>(*chara);
        if (enemy.IsStampedeGate())
            continue;
        enemy.HitDirectDamage(Tough);
        // The flag counts as 0 or 1: an enemy released by the gate takes one from its life and the
        // others take none. The life goes from 5 to 0 over five such kills and stays there for the
        // rest.
        gateLife = std::max(gateLife - enemy.IsSpawnByStanpede(), 0);
        EXPECT_EQ(fight.gm->BossLife(), gateLife);
    }
    // The goal is looked for a step after the kills, and must have been reported once although
    // more enemies fell after the gate's life had reached 0.
    fight.runtime.Step();
    EXPECT_EQ(fight.goals, 1);
}

TEST(Fight, OneSeedGivesOneFightEvenIfTimeStopsInBetween) {
    // Plays 20 rounds of 0.7 from seed 7 and returns the final state as text. With stops, each
    // round is followed by a pause during which nothing in that text may change; the pause after
    // round 12 is much longer than the others.
    const auto play = [](bool stops) {
        Fight fight(7);
        HireFullParty(fight, 12);
        fight.isAuto = true;
        fight.Explore(Fight::Slime, 12, DBTBoss{.enemy_id = Fight::Boar, .lv = 12, .life = 3000});
        for (int round = 0; round < 20; ++round) {
            fight.runtime.Run(0.7f);
            if (!stops)
                continue;
            engine::SetTimeScale(0);
            // The frozen state is taken after a step at time scale 0, so the comparison covers
            // stopped steps alone.
            fight.runtime.Step();
            const std::string frozen = fight.Snapshot();
            fight.runtime.Run(round == 12 ? 3 : 0.1f);
            EXPECT_EQ(fight.Snapshot(), frozen);
            engine::SetTimeScale(1);
        }
        // Shows that blows were really dealt; two idle fights would be equal as well.
        EXPECT_LT(fight.gm->BossLife(), 3000);
        return fight.Snapshot();
    };
    const std::string first = play(false);
    EXPECT_EQ(play(false), first);
    EXPECT_EQ(play(true), first);
}

TEST(Fight, AFallenLeaderIsReportedOnceAndCanContinue) {
    Fight fight;
    const CharaStatusPtr fallen = fight.Hire(Fight::Cleric);
    fallen->ChangeState(DBTCharacter::LifeState::CureAwait);
    fight.Meet(Fight::Slime, Tough);
    // The leader alone: a member awaiting its cure belongs to the party but is not on the stage.
    EXPECT_EQ(fight.gm->PlayerSides().size(), 1u);
    // One life out of 300, so that the next blow fells the leader.
    fight.LeaderHealth().SetLife(1, 300);
    ASSERT_TRUE(fight.RunUntil(15, [&] { return fight.deaths > 0; }));
    fight.runtime.Run(4);

    fight.gm->ReviveLife();
    // The revival also brings back the fallen member, with the same status object.
    EXPECT_EQ(fight.Guard().charaStatus(), fallen);
    ASSERT_TRUE(fight.RunUntil(1.2f, [&] { return fight.LeaderHealth().IsFullLife(); }));
    EXPECT_GE(fight.gm->player().charaAnim()->stateInfo().normalizedTime, 1) << "it has got up in full";
    // For a while after the revival a blow takes nothing. The next run outlasts that protection.
    EXPECT_EQ(fight.LeaderHealth().HitDamage(5), 0);
    fight.runtime.Run(1.1f);
    EXPECT_FALSE(fight.LeaderHealth().IsNoDamage());
    EXPECT_EQ(fight.deaths, 1);
}

TEST(Fight, AStageWonWhileTheLeaderFallsIsNotAlsoLost) {
    Fight fight;
    EnemyAction& slime = fight.Meet(Fight::Slime, 10);
    fight.LeaderHealth().SetLife(1, 300);
    // Waits for the fall itself, not for its report. The slime must die in between, while the
    // stage can still be won.
    ASSERT_TRUE(fight.RunUntil(10, [&] { return !fight.gm->player().IsAlive(); }));
    slime.HitDirectDamage(10);
    fight.runtime.Run(5);
    EXPECT_EQ(fight.goals, 1);
    EXPECT_EQ(fight.deaths, 0);
}

TEST(Fight, NeitherTheLeaderNorABossIsPlacedWithoutLife) {
    Fight fight;
    fight.leader->SetLevelInfo({.life = 300});
    // A 300th of 300 is one life, which must not be lost on the way through a fraction.
    fight.leader->SetNormalizedLife(1.0f / 300);
    // The boss comes with a stored life of 0 and must stand there with 1, as one without life
    // could not be fought.
    fight.Explore(0, 10, DBTBoss{.enemy_id = Fight::Boar, .lv = 10, .life = 0});
    EXPECT_EQ(fight.LeaderHealth().Life(), 1);
    EXPECT_EQ(fight.gm->BossLife(), 1);
}

TEST(Fight, ABossKilledInItsTelegraphHoldsNobodyBack) {
    Fight fight;
    EnemyAction& boss = fight.Meet(Fight::Boar, 10);
    ASSERT_TRUE(fight.RunUntil(3, [&] { return fight.gm->IsBossNotice(); }));
    boss.HitDirectDamage(10);
    // No step runs after the blow, so the notice must end with the boss's death itself.
    EXPECT_FALSE(fight.gm->IsBossNotice());
}

TEST(Fight, AShotOutlivesItsShooter) {
    Fight fight;
    fight.Hire(Fight::Archer);
    const Wounds wounds(fight.Meet(Fight::HiveGate, Tough, 2.2f));
    // Stops at the first shot seen, so a hit noted later comes from one already in flight when the
    // archer goes.
    ASSERT_TRUE(fight.RunUntil(10, [] { return CountShots() > 0; }));
    // Calls the dying handler directly, which takes the guard out without wearing its life down
    // first.
    fight.Guard().onDying(fight.Guard());
    EXPECT_TRUE(fight.RunUntil(1, [&] { return !wounds.list.empty(); }));
}

TEST(Fight, APartySparedAfterItsWinIsHurtByNothingOnTheStage) {
    Fight fight;
    fight.Hire(Fight::Swordsman);
    const CharaStatusPtr fallen = fight.Hire(Fight::Cleric);
    fallen->ChangeState(DBTCharacter::LifeState::CureAwait);
    fight.Meet(Fight::Slime, Tough);
    // Reads members from their statuses, which also covers the one who is not on the stage.
    const auto lives = [&] {
        std::vector<int> each{fight.LeaderHealth().Life()};
        for (const CharaStatusPtr& member : fight.party)
            each.push_back(member->LifeNow());
        return each;
    };
    const std::vector<int> whole = lives();
    ASSERT_TRUE(fight.RunUntil(15, [&] { return lives() != whole; })) << "the slime wears the party down";

    // The order matters: the cure comes after the sparing, so the member who returns with it must
    // be spared as well.
    fight.gm->SparePlayerSide();
    fight.gm->FullCureGuards();
    ASSERT_EQ(fight.gm->PlayerSides().size(), 3u) << "the fallen member came back after the sparing";
    const std::vector<int> banked = lives();
    fight.runtime.Run(10);
    EXPECT_EQ(lives(), banked);
}

TEST(Fight, AGuardWithoutASkillIsNotFrozenByIt) {
    Fight fight;
    const CharaStatusPtr status = fight.Hire(Fight::Swordsman);
    status->SetSkill({});
    const Wounds wounds(fight.Meet(Fight::HiveGate, Tough));
    fight.runtime.Step();
    // Asks for a skill from a status that was given an empty one; the guard has to go on striking.
    status->DoneSkill();
    EXPECT_TRUE(fight.RunUntil(15, [&] { return !wounds.list.empty(); }));
}

TEST(Party, ADismissedMemberWalksOffWhileTheOthersStay) {
    Fight fight;
    HireFullParty(fight, 1);
    fight.gm->SetCharacters(fight.leader, fight.party);
    fight.runtime.Run(8);
    // Handles, because the leaving guard's object is destroyed during the test and a reference
    // would dangle.
    const engine::Handle<GuardAction> stays = &fight.Guard(0), leaves = &fight.Guard(4);
    EXPECT_LT(glm::length(leaves->positionXY()), 2.5f) << "all five entered on one point";

    fight.party.pop_back();
    fight.gm->SetCharacters(fight.leader, fight.party);
    EXPECT_EQ(&fight.Guard(0), stays.Get());
    // The leader and four guards: the dismissed one is off the list at once, while its object
    // lives on until it has walked away.
    EXPECT_EQ(fight.gm->PlayerSides().size(), 5u);
    fight.runtime.Run(0.5f);
    EXPECT_TRUE(leaves);
    EXPECT_TRUE(fight.RunUntil(6, [&] { return !leaves; }));
}

TEST(Party, AMemberWithoutATemplateIsNotPlaced) {
    Fight fight;
    DBMCharacter nobody;
    nobody.asset_name = "nobody";
    nobody.life_min = 10;
    fight.party.push_back(std::make_shared<CharaStatus>(nobody));
    // Gives it life, so that the lack of a template is what keeps it off the stage.
    fight.party[0]->FullCureLife();
    fight.gm->SetCharacters(fight.leader, fight.party);
    fight.runtime.Step();
    EXPECT_EQ(fight.gm->PlayerSides().size(), 1u);
}

TEST(Spawning, FillsTheSlotsThatTheRateAllowsAwayFromTheLeader) {
    Fight fight;
    fight.Explore(Fight::Slime, 1);
    PlayStage& stage = *fight.gm->playStage();
    const struct {
        int rate;
        bool isUnlocked;
        size_t least, most;
    } cases[] = {{10, false, 3, 4}, {51, true, 7, 9}, {97, false, 29, 29}};
    // Equal bounds fix the rate, leaving the spread between least and most. Locked areas give
    // about three enemies per ten points of rate, the unlocked one about half of that.
    for (const auto& [rate, isUnlocked, least, most] : cases) {
        const DBMArea area{.enemy_rate_min = rate, .enemy_rate_max = rate};
        const CharaList spawns = stage.SpawnAreaEnemies(fight.gm->player(), area, 1, isUnlocked);
        EXPECT_GE(spawns.size(), least) << rate;
        EXPECT_LE(spawns.size(), most) << rate;
        for (const CharaCore* enemy : spawns)
            EXPECT_GE(enemy->positionXY().x, PlayStage::SpawnShiftRange);
    }

    const PlayStage::Rows pool = PlayStage::PickupAreaEnemyByRate({{1, 1, 1}, {1, 2, 3}, {1, 3, 0}});
    // The last column weighs the rows: 3 out of 1 + 3 + 0 makes 75 entries. The pool holds 101 in
    // all, so a draw must go by its size and not by 100.
    EXPECT_EQ(std::ranges::count(pool, 2, &DBMAreaEnemy::enemy_id), 75);
    EXPECT_EQ(pool.size(), 101u);
    EXPECT_THROW(stage.SetNextArea("nowhere", 0), std::runtime_error);
}
