/*
 * Runs the stage frame by frame: the town first, then the player side, the enemies and the members
 * walking off, and last the check for the end and the bonus token. Questions that the characters
 * ask, such as the field's range, are passed on to whichever stage is bound. The character lists
 * and the boss are shared with the methods that spawn characters and handle deaths, and an emptied
 * enemy list is what ends an area or floor. Two slower ticks, one for play and one for home, look
 * after buffs, curing, weather and the passing of days.
 */
#include "stage/driver/GameMaster.h"

#include "app/AppManager.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "rules/player/CharaStatus.h"
#include "rules/world/WorldModel.h"
#include "stage/chara/CharaHealth.h"
#include "stage/chara/EnemyAction.h"
#include "stage/chara/GuardAction.h"
#include "stage/chara/PlayerAction.h"
#include "stage/driver/PlayStage.h"
#include "stage/driver/TimeBonusAction.h"
#include "stage/scenery/Weather.h"

namespace {

constexpr float MoveReportStep = 1.0f;

/// By index, because a character's step may change the list.
template <class Step>
void ForEachChara(const CharaList& charas, Step step) {
    // The size is read again on each turn, so a character that a step appends still gets its own
    // step in the same pass. Empty entries are passed over.
    for (size_t i = 0; i < charas.size(); ++i) {
        if (CharaCore* chara = charas[i])
            step(*chara);
    }
}

} // namespace

REGISTER_COMPONENT(GameMaster);

void GameMaster::Bind(engine::Fields& fields) {
    BIND(m_Player, m_SeparationVal, m_AlignmentVal, m_CohesionVal);
    // A scene may leave these unbound, which is why each is tested before use. The leader is
    // required and is used without a test.
    BIND_OPTIONAL(m_PlayStage, m_HomeStage, m_Weather, playView, playPresenter, m_TimeBonusAction);
}

void GameMaster::SetPlayScene(engine::Handle<IPlayView> view, engine::Handle<IPlayPresenter> presenter) {
    playView = std::move(view);
    playPresenter = std::move(presenter);
}

// The play stage takes precedence over the home stage, and with neither bound the range collapses
// to 0.
float GameMaster::FieldYRangeMin() const {
    return m_PlayStage ? m_PlayStage->FieldYRangeMin() : m_HomeStage ? m_HomeStage->FieldYRangeMin() : 0;
}

float GameMaster::FieldYRangeMax() const {
    return m_PlayStage ? m_PlayStage->FieldYRangeMax() : m_HomeStage ? m_HomeStage->FieldYRangeMax() : 0;
}

engine::Vec3 GameMaster::SpawnLeft() const {
    return m_PlayStage ? PlayStage::SpawnLeft : engine::Vec3(0);
}

PlayEffector* GameMaster::Effector() const {
    return m_PlayStage ? m_PlayStage->playEffector() : nullptr;
}

// Null both without a boss and with one that has died, so callers need a single test.
EnemyAction* GameMaster::LivingBoss() const {
    return m_Boss && m_Boss->IsAlive() ? m_Boss.Get() : nullptr;
}

bool GameMaster::IsBossNotice() const {
    return LivingBoss() && m_Boss->IsNoticeNow();
}

int GameMaster::BossLife() const {
    return m_Boss ? m_Boss->charaHealth()->Life() : 0;
}

NPCTarget GameMaster::PikupNPCTarget(NPCAction& npc) const {
    return m_HomeStage ? m_HomeStage->PikupNPCTarget(npc) : NPCTarget();
}

void GameMaster::OnUpdate() {
    const float deltaTime = engine::DeltaTime();
    // This comes before the pause test because the town has to go on while the driver is paused.
    if (m_HomeStage)
        m_HomeStage->OnStageUpdate(*this, m_PlayerSides, m_Enemies, deltaTime);
    if (m_IsPause)
        return;

    // Nobody gets a turn while time is stopped, so a fight goes on from exactly where it was.
    if (deltaTime > 0)
        UpdateCharacters(deltaTime);
    // Runs after the characters' turns, so a kill that empties the enemy list ends the stage in
    // the same frame.
    CheckEnd();

    // The token also takes a tap while a popup has stopped time.
    if (m_TimeBonusAction && m_TimeBonusInfo) {
        // The callback gets a copy, because a listener may call UnsetTimeBonus, which would
        // destroy the stored bonus while it is still being read.
        const auto report = [this](engine::Vec3 position) {
            onShowTimeBonus(position, TimeBonusInfo(*m_TimeBonusInfo));
        };
        m_TimeBonusAction->Action(*m_Player, deltaTime, report);
    }
}

void GameMaster::UpdateCharacters(float deltaTime) {
    ForEachChara(m_PlayerSides, [&](CharaCore& chara) {
        // The player side holds the leader and guards, so whoever is not a guard is taken to be
        // the leader and is driven by the controls instead of the AI.
        auto* guard = dynamic_cast<GuardAction*>(&chara);
        if (!guard) {
            UpdateLeader(deltaTime);
            return;
        }
        if (guard->charaStatus())
            guard->charaStatus()->UpdateSkillGauge(deltaTime * SkillGaugeSpeed());
        // Guards take over the leader's speed buff each frame, so they keep up and lose it when
        // the leader does.
        guard->SetIsBuffMoveSpeed(m_Player->IsBuffMoveSpeed());
        guard->DoAIAction(*this, m_PlayerSides, m_Enemies, deltaTime);
    });
    // The two lists change places here: an enemy's friends are the enemies and its foes are the
    // player side.
    ForEachChara(m_Enemies, [&](CharaCore& enemy) { enemy.DoAIAction(*this, m_Enemies, m_PlayerSides, deltaTime); });
    ForEachChara(m_PartyLeaves,
                 [&](CharaCore& guard) { guard.DoAIAction(*this, m_PlayerSides, m_Enemies, deltaTime); });
}

void GameMaster::UpdateLeader(float deltaTime) {
    if (!playView || playView->IsControlLocked() || !playPresenter)
        return;

    PlayerAction& leader = *m_Player;
    // Whether there is gold for a shot is read before the action, and the gold is taken only after
    // PlayAction has returned true.
    const PlayerAction::Controls controls{playView->JoystickDirection(), playView->IsAttackNow(),
                                          playPresenter->HasShotGold(), playView->IsAutoMove()};
    if (leader.PlayAction(*this, controls, m_Enemies, deltaTime))
        playPresenter->ConsumeShotGold(1);

    leader.CheckNearEnemy(m_Enemies, deltaTime);
    playView->SetEnemyGuides(leader.IsFarEnemyLeft(), leader.IsFarEnemyRight());
    // Measured from the last reported distance, not from whole steps: after a report at 4.0, a
    // distance of 5.0 reports nothing, 5.2 is reported, and the next report needs more than 6.2.
    if (leader.MoveInArea() - m_PrevMoveDistance > MoveReportStep) {
        m_PrevMoveDistance = leader.MoveInArea();
        playPresenter->MoveInArea(m_PrevMoveDistance);
    }
}

void GameMaster::CheckEnd() {
    if (!m_PlayStage || m_IsFinished || !m_Enemies.empty())
        return;
    if (m_CurrentArea) {
        // Set before the callback, since a listener may set up the next tower floor at once, and
        // SetupTowerStage clears the flag again. Setting it afterwards would mark the new floor as
        // finished.
        m_IsFinished = true;
        onGoalArea(*m_CurrentArea, m_Player->positionXY());
    } else if (m_DungeonInfo) {
        m_IsFinished = true;
        onGoalFloor(*m_DungeonInfo);
    }
}

void GameMaster::OnIntervalInPlay(float deltaTime) {
    // SetSpeedBuff on the view is true only in the call in which the buff runs out, so the speed
    // drops to normal once and a later choice of speed is left alone.
    if (m_SpeedBuffInfo && playView && playView->SetSpeedBuff(*m_SpeedBuffInfo))
        SetPlaySpeed(AppDef::PlaySpeed::Normal);
    ForEachChara(m_PlayerSides, [&](CharaCore& chara) {
        if (const auto* guard = dynamic_cast<GuardAction*>(&chara); guard && guard->charaStatus())
            guard->charaStatus()->CureLifeByBuff(deltaTime);
    });
}

void GameMaster::OnIntervalInHome(float deltaTime) {
    WorldModel& model = WorldModel::Instance();
    // Time has to pass before the world is read, so that the weather and the checks below go by
    // the new time.
    const bool hasDayPassed = model.PassTime(deltaTime);
    const std::optional<DBTWorld>& world = model.currentWorld();
    if (!world)
        return;

    // The red sky starts only in the tick in which the day changes; other ticks set the sky by the
    // time of day.
    if (m_Weather && hasDayPassed && world->IsRedSkyDay())
        m_Weather->SetWeather(WeatherType::Red, world->RateInDay(), Weather::TimeSkyFade);
    else if (m_Weather)
        m_Weather->SetNormalizeTime(world->RateInDay(), Weather::TimeSkyFade);

    // A new day takes precedence, so no building pops in the tick in which the day changes.
    if (hasDayPassed)
        onPassedDay();
    else if (world->IsBuildPopTime())
        PopBuilding();
}

void GameMaster::PopBuilding() const {
    WorldModel& model = WorldModel::Instance();
    const std::optional<DBTBuild> building = model.PickupBuildPop();
    if (!building)
        return;
    const std::optional<DBTMap> cell = model.GetMap(building->no);
    const std::optional<DropMaterialInfo> drop = WorldModel::GetBuildPopInfo(*building);
    if (cell && drop)
        onPopBuilding(*cell, *drop);
}

void GameMaster::SetPlaySpeed(AppDef::PlaySpeed speed) {
    m_PlaySpeed = speed;
    AppManager::SetGameSpeed(AppDef::ToTimeScale(speed));
}

AppDef::PlaySpeed GameMaster::SetNextSpeed() {
    SetPlaySpeed(AppDef::ToNext(m_PlaySpeed));
    return m_PlaySpeed;
}

void GameMaster::SetSpeedBuff(std::optional<BuffTimeInfo> speedBuffInfo) {
    m_SpeedBuffInfo = speedBuffInfo;
    SetPlaySpeed(m_PlaySpeed);
}

void GameMaster::SetTimeBonus(const TimeBonusInfo& timeBonus) {
    // Time still to wait means the bonus is not due, so an earlier token is taken away too. Hence
    // a stored bonus is one that was due when it was set, and OnUpdate looks for taps only while
    // one is stored.
    if (timeBonus.RestTime() > 0) {
        UnsetTimeBonus();
        return;
    }
    m_TimeBonusInfo = timeBonus;
    if (m_TimeBonusAction)
        m_TimeBonusAction->Show();
}

void GameMaster::UnsetTimeBonus() {
    m_TimeBonusInfo.reset();
    if (m_TimeBonusAction)
        m_TimeBonusAction->SetIsVisible(false);
}

// Only the token fades; the stored bonus stays until UnsetTimeBonus or a new SetTimeBonus.
void GameMaster::FadeOutTimeBonus() const {
    // Hiding a token that is already going would bring it back to shrink once more.
    if (m_TimeBonusAction && m_TimeBonusAction->IsReady())
        m_TimeBonusAction->Hide(false);
}

void GameMaster::UnsetAdCheckTimeBonus() const {
    if (m_TimeBonusInfo && !m_TimeBonusInfo->IsAppear(false))
        FadeOutTimeBonus();
}
