/*
 * Runs the leader's frame and keeps its life in step with its status. PlayAction picks one course
 * for the frame: nothing, dying, the finishing dance, standing to fire, or walking by joystick or
 * AutoMove. CheckNearEnemy supplies the enemy that AutoMove keeps its distance from. A shot is
 * only reserved during PlayAction; it is fired in the late update, which needs the target that the
 * Attack style keeps and the Normal style drops.
 */
#include "stage/chara/PlayerAction.h"

#include "app/SoundPlayer.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "rules/player/PlayerStatus.h"
#include "stage/chara/CharaAnimation.h"
#include "stage/chara/CharaHealth.h"
#include "stage/chara/EquipAction.h"
#include "stage/chara/MagicShot.h"
#include "stage/driver/GameMaster.h"
#include "stage/scenery/AttractCamera2D.h"

using engine::Vec2;
using engine::Vec3;

namespace {

constexpr float WalkRate = 2.0f;
constexpr float DepthWalkRate = 0.5f;
constexpr float TimeDyingReport = 2.0f;

} // namespace

REGISTER_COMPONENT(PlayerAction);

void PlayerAction::Bind(engine::Fields& fields) {
    CharaCore::Bind(fields);
    BIND(m_AttractCamera2D, m_GatlingGun);
    BIND_OPTIONAL(m_CoinBulletBase, m_BoneAming);
}

void PlayerAction::OnInit() {
    SetActionStyle(ActionStyle::Normal);
    CharaCore::OnInit();
}

void PlayerAction::SetCharaStatus(std::shared_ptr<PlayerStatus> stat) {
    m_PlayerStatus = std::move(stat);
    // A leader placed without life could neither move nor die.
    charaHealth()->SetLife(std::max(m_PlayerStatus->LifeNow(), 1), m_PlayerStatus->LifeMax());
    m_PlayerStatus->onCureLifeByTime = {this, &PlayerAction::OnCureLifeByTime};
    MirrorLife([this](float life) { m_PlayerStatus->SetNormalizedLife(life); });
}

void PlayerAction::OnCureLifeByTime(int life) {
    // `life` is the new total, not the gain: 30 with 25 left cures 5.
    const int cure = life - charaHealth()->Life();
    charaHealth()->ReviveLife(cure, -1);
    if (cure > 0)
        AppRes::Play(AppRes::Sound::Cure);
}

float PlayerAction::MoveVal() const {
    return m_PlayerStatus ? m_PlayerStatus->MoveVal() : CharaCore::MoveVal();
}

void PlayerAction::SetActionStyle(ActionStyle mode) {
    using enum AnimClipIndex;
    const bool isAttack = mode == ActionStyle::Attack;
    // The first index is the gun clip's in both styles and only the second changes, so Attack
    // passes the gun clip itself and thereby undoes what Normal has put in its place.
    for (const auto& [gunClip, plainClip] : {std::pair(GunIdle, Idle), {GunWalk, Walk}, {GunBack, Back}})
        charaAnim()->ChangeClip(static_cast<int>(gunClip), static_cast<int>(isAttack ? gunClip : plainClip));
    m_GatlingGun->GetObject().SetActive(isAttack);
    m_ActionStyle = mode;
    // OnLateUpdate turns and aims the leader for as long as there is a target.
    if (!isAttack)
        m_TargetEnemy = nullptr;
}

bool PlayerAction::PlayAction(const GameMaster& gm, const Controls& controls, const CharaList& enemies,
                              float deltaTime) {
    if (!controls.joystick)
        return false;

    CharaAnimation& anim = *charaAnim();
    if (!IsAlive()) {
        FocusAdjust(false, deltaTime);
        if (!anim.IsState(CharaAnimation::StateDying))
            anim.ToDying();
        return false;
    }
    if (gm.IsFinished()) {
        SetActionStyle(ActionStyle::Normal);
        FocusAdjust(false, deltaTime);
        // The exchange returns the old flag, so the dance is started only on the first finished
        // frame.
        if (!std::exchange(m_IsFinishPose, true))
            anim.ToClip(static_cast<int>(AnimClipIndex::Dance));
        return false;
    }

    // The stick gives a direction but no speed: (0.3, 0.4) and (0.6, 0.8) both become (0.6, 0.8)
    // and walk equally fast.
    Vec2 direction = engine::Normalized(*controls.joystick);
    bool isShotReserved = false;
    if (controls.isAttackNow) {
        if (m_ActionStyle != ActionStyle::Attack) {
            SetActionStyle(ActionStyle::Attack);
            // With no wait left, the first frame of an attack already tries for a shot if there
            // are enemies.
            m_WaitShotInterval = 0;
        }
        // Without enemies ReserveShot is not called, so the interval stands still and no miss is
        // reported.
        isShotReserved = !enemies.empty() && ReserveShot(enemies, deltaTime, controls.canAttack);
        direction = Vec2(0);
    } else if (m_ActionStyle == ActionStyle::Attack) {
        SetActionStyle(ActionStyle::Normal);
    } else if (controls.isAutoPlay && direction == Vec2(0)) {
        direction = AutoMove(deltaTime);
    }

    if (direction == Vec2(0))
        anim.KeepIdle();
    else
        WalkAlong(gm, direction, deltaTime);
    FocusAdjust(true, deltaTime);
    return isShotReserved;
}

void PlayerAction::WalkAlong(const GameMaster& gm, Vec2 direction, float deltaTime) {
    if (direction.x != 0)
        charaAnim()->SetIsRight(direction.x > 0);

    const float step = DistancePerSecond() * deltaTime * WalkRate;
    const Vec3 from = GetObject().Position();
    // The leader cannot walk past its target position, and 0 wins if that lies below it.
    const float x = std::max(0.0f, std::min(from.x + direction.x * step, targetPosition().x));
    const float y = std::clamp(from.y + direction.y * step * DepthWalkRate, gm.FieldYRangeMin(), gm.FieldYRangeMax());
    if (m_MoveInArea < MaxMoveDistance)
        m_MoveInArea += glm::distance(from, Vec3(x, y, y));
    GetObject().SetPosition({x, y, y});
    charaAnim()->KeepWalking();
}

Vec2 PlayerAction::AutoMove(float deltaTime) {
    if (!m_NearEnemy)
        return Vec2(0);

    // With the enemy 0.8 away it flees, at 1.4 it stands and turns to the enemy every half second,
    // and at 2 it closes in.
    const Vec2 way = m_NearEnemy->positionXY() - positionXY();
    const float distance = glm::length(way);
    if (distance < EscapeRange) {
        // Refilled while fleeing, so that the leader does not turn round until half a second after
        // it has stopped.
        m_LastFacingTime = TimeIntervalFacing;
        return -engine::Normalized(way);
    }
    if (distance > ForwardRange)
        return engine::Normalized(way);

    m_LastFacingTime -= deltaTime;
    if (distance > EscapeRange && m_LastFacingTime <= 0) {
        charaAnim()->SetIsRight(way.x > 0);
        m_LastFacingTime = TimeIntervalFacing;
    }
    return Vec2(0);
}

void PlayerAction::FocusAdjust(bool isFocusDist, float deltaTime) {
    const float goal = isFocusDist ? Forward().x * FocusDistMax : 0;
    const float step = FocusDistMax * deltaTime;
    // The lean moves by at most 0.75 a second, so a swing from 0.75 to -0.75 takes 2 seconds.
    m_FocusDist = std::clamp(goal, m_FocusDist - step, m_FocusDist + step);
    // The focus is a child, and is mirrored along with the leader.
    m_AttractCamera2D->GetObject().SetLocalPosition({IsFacingRight() ? -m_FocusDist : m_FocusDist, 0, 0});
}

void PlayerAction::CheckNearEnemy(const CharaList& enemies, float deltaTime) {
    m_LastCheckTime += deltaTime;
    if (m_LastCheckTime >= TimeIntervalNearCheck) {
        m_NearEnemy = GetNearEnemyInRange(enemies, 0);
        // The excess is carried over: 1.02 seconds leave 0.02 towards the next check.
        m_LastCheckTime -= TimeIntervalNearCheck;
    }
}

float PlayerAction::NearEnemyOffset() const {
    // An offset of 0 is within FarRangeDistance on both sides, so a missing or dead enemy counts
    // as far on neither.
    return m_NearEnemy && m_NearEnemy->IsAlive() ? m_NearEnemy->positionXY().x - positionXY().x : 0;
}

void PlayerAction::OnHitDamage(HitAttacker& hitAttack, Vec3 posHit, DamageState state) {
    TakeHit({posHit, hitAttack.AttackPow(), state}, [this](int) {
        AppRes::Play(AppRes::Sound::Hit);
        BlinkHit();
    });
}

void PlayerAction::OnKilled() {
    // Lowering the gun now keeps the fallen leader from turning after its target.
    SetActionStyle(ActionStyle::Normal);
    // The delay starts only when the dying animation calls back, so onDying comes two seconds
    // after that.
    const auto report = [this] { engine::tween::Delay(this, TimeDyingReport, [this] { onDying(*this); }); };
    charaAnim()->ToDying({this, report});
}
