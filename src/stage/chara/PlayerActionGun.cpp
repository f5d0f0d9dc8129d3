/*
 * Picks the gun's target and fires at it in two stages. ReserveShot keeps the firing interval and
 * sets IsNeedShot; OnLateUpdate then turns the leader, aims the bone and spends that flag on one
 * shot. The turn has to come before the aim, because BoneAming reckons with the way the leader
 * faces.
 */
#include "app/SoundPlayer.h"
#include "rules/player/PlayerStatus.h"
#include "stage/chara/CharaAnimation.h"
#include "stage/chara/EquipAction.h"
#include "stage/chara/MagicShot.h"
#include "stage/chara/PlayerAction.h"

using engine::Vec3;

std::optional<float> PlayerAction::AimDistance(const CharaCore& enemy) const {
    const Vec3 way = enemy.positionHit() - positionXY();
    const float angle = std::atan2(way.y, way.x) * engine::RadToDeg;
    // A target 1 to the right and 2 up lies at 63 degrees and can be aimed at; one straight above,
    // at 90, falls in neither cone.
    const bool isInCone =
        way.x > 0 ? AngleRightMin <= angle && angle <= AngleRightMax : angle >= AngleLeftMax || angle <= AngleLeftMin;
    return isInCone ? std::optional(glm::length(way)) : std::nullopt;
}

CharaCore* PlayerAction::GetNearEnemyInRange(const CharaList& enemies, float attackRange) const {
    return FindNearest(enemies, attackRange, [this](const CharaCore& enemy) { return AimDistance(enemy); });
}

bool PlayerAction::IsValidTargetEnemy(const CharaCore* enemy, float attackRange) const {
    if (!enemy || !enemy->CanBeFought())
        return false;
    const std::optional<float> distance = AimDistance(*enemy);
    return distance && (attackRange <= 0 || *distance <= attackRange);
}

bool PlayerAction::ReserveShot(const CharaList& enemies, float deltaTime, bool canAttack) {
    m_WaitShotInterval -= deltaTime;
    if (m_WaitShotInterval > 0)
        return false;
    // Added rather than set, so that lateness is carried over: a wait of -0.02 becomes 0.13.
    m_WaitShotInterval += TimeShotInterval;

    // A target that is still valid is kept, even if another enemy has come nearer.
    if (!IsValidTargetEnemy(m_TargetEnemy, GunShotRange))
        m_TargetEnemy = GetNearEnemyInRange(enemies, GunShotRange);
    IsNeedShot = canAttack && m_CoinBulletBase && m_TargetEnemy;
    if (!IsNeedShot) {
        AppRes::Play(AppRes::Sound::Miss);
        onShotMiss(positionXY());
    }
    return IsNeedShot;
}

void PlayerAction::OnLateUpdate() {
    if (!m_TargetEnemy)
        return;
    const Vec3 target = m_TargetEnemy->positionHit();
    charaAnim()->SetIsRight(target.x > positionXY().x);
    BoneAming(target);
    if (std::exchange(IsNeedShot, false))
        Shoot(target);
}

void PlayerAction::BoneAming(Vec3 posTarget) const {
    if (!m_BoneAming)
        return;
    // Forward().x mirrors the way for a leader facing left: (-1, 0.5) becomes (1, -0.5), a turn of
    // -27 degrees instead of 153.
    const Vec3 way = (posTarget - m_BoneAming->Position()) * Forward().x;
    m_BoneAming->SetAngle(m_BoneAming->Angle() + std::atan2(way.y, way.x) * engine::RadToDeg);
}

void PlayerAction::Shoot(Vec3 posTarget) {
    const Vec3 muzzle = MuzzlePosition(m_GatlingGun->GetObject(), m_GatlingGun->ShootOffset());
    MagicShot& shot = HitProjectile::CreateProjectile(*m_CoinBulletBase, GetObject().Parent());
    shot.SetIsAttackNow(true);
    shot.Shot(*this, m_PlayerStatus->CoinGunAttack(), 0, muzzle, posTarget - muzzle, ShotSpeed, 0);
    AppRes::Play(AppRes::Sound::Register);
}
