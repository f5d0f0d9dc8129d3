#pragma once

#include "stage/chara/CharaCore.h"

class AttractCamera2D;
class MagicShot;
class PlayerStatus;

/// The leader, whom the player steers: it walks and leads the camera, or stands and fires coins at the nearest enemy.
class PlayerAction : public CharaCore {
public:
    enum class ActionStyle { Normal, Attack };
    /// The order of the clips in the leader's `CharaAnimation`.
    enum class AnimClipIndex { Dance, Idle, Walk, Back, GunIdle, GunWalk, GunBack };

    /// What the player does in one frame.
    struct Controls {
        /// None without a joystick, and then the leader does nothing at all.
        std::optional<engine::Vec2> joystick;
        bool isAttackNow = false;
        /// There is gold for a shot.
        bool canAttack = false;
        bool isAutoPlay = false;
    };

    static constexpr float FocusDistMax = 0.75f;
    static constexpr float EscapeRange = 1.0f;
    static constexpr float ForwardRange = 1.75f;
    static constexpr float TimeIntervalFacing = 0.5f;
    static constexpr float TimeIntervalNearCheck = 1.0f;
    static constexpr float FarRangeDistance = 3.0f;
    static constexpr float MaxMoveDistance = 9999;
    static constexpr float TimeShotInterval = 0.15f;
    static constexpr float GunShotRange = 2.5f;
    static constexpr float ShotSpeed = 10.0f;
    // The two cones that the gun can aim into, in degrees.
    static constexpr float AngleRightMin = -45;
    static constexpr float AngleRightMax = 80;
    static constexpr float AngleLeftMax = 100;
    static constexpr float AngleLeftMin = -135;

    /// With the leader's position, when there is no target or no gold for a shot.
    engine::Callback<engine::Vec3> onShotMiss;

    void Bind(engine::Fields& fields) override;

    PlayerStatus* playerStatus() const { return m_PlayerStatus.get(); }
    /// Takes its life, though never less than 1, and keeps the two in step from then on.
    void SetCharaStatus(std::shared_ptr<PlayerStatus> stat);
    bool IsLeader() const override { return true; }
    float MoveVal() const override;
    engine::Vec3 partyCenter() const override { return {m_FocusDist, 0, 0}; }
    AttractCamera2D* attractCamera2D() const { return m_AttractCamera2D; }

    /// The leader's frame. True when it has reserved a shot, which it fires after the frame's animation.
    bool PlayAction(const GameMaster& gm, const Controls& controls, const CharaList& enemies, float deltaTime);
    /// Looks for the nearest enemy, once a second.
    void CheckNearEnemy(const CharaList& enemies, float deltaTime);
    bool IsFarEnemyRight() const { return NearEnemyOffset() > FarRangeDistance; }
    bool IsFarEnemyLeft() const { return NearEnemyOffset() < -FarRangeDistance; }
    /// Among those that the gun can aim at; a range of 0 sets no limit.
    CharaCore* GetNearEnemyInRange(const CharaList& enemies, float attackRange) const;
    bool IsValidTargetEnemy(const CharaCore* enemy, float attackRange) const;

    ActionStyle actionStyle() const { return m_ActionStyle; }
    void SetActionStyle(ActionStyle mode);
    /// Leans the camera the way the leader faces, or lets it swing back.
    void FocusAdjust(bool isFocusDist, float deltaTime);
    /// The distance walked in this area.
    float MoveInArea() const { return m_MoveInArea; }
    bool IsMoveNow() const { return m_IsMoveNow; }
    void SetIsMoveNow(bool isMoveNow) { m_IsMoveNow = isMoveNow; }
    bool IsFinishPose() const { return m_IsFinishPose; }

    /// The leader has neither defence nor evasion.
    void OnHitDamage(HitAttacker& hitAttack, engine::Vec3 posHit, DamageState state) override;

protected:
    void OnInit() override;
    void OnKilled() override;

private:
    void OnLateUpdate() override;
    void OnCureLifeByTime(int life);
    void WalkAlong(const GameMaster& gm, engine::Vec2 direction, float deltaTime);
    engine::Vec2 AutoMove(float deltaTime);
    float NearEnemyOffset() const;

    std::optional<float> AimDistance(const CharaCore& enemy) const;
    bool ReserveShot(const CharaList& enemies, float deltaTime, bool canAttack);
    void BoneAming(engine::Vec3 posTarget) const;
    void Shoot(engine::Vec3 posTarget);

    engine::Handle<AttractCamera2D> m_AttractCamera2D;
    std::shared_ptr<PlayerStatus> m_PlayerStatus;
    bool m_IsMoveNow = false;
    float m_MoveInArea = 0;
    float m_FocusDist = 0;
    bool m_IsFinishPose = false;
    float m_LastFacingTime = 0;
    engine::Handle<CharaCore> m_NearEnemy;
    float m_LastCheckTime = 0;

    engine::Handle<EquipAction> m_GatlingGun;
    engine::Handle<MagicShot> m_CoinBulletBase;
    engine::Handle<engine::Object> m_BoneAming;
    ActionStyle m_ActionStyle = ActionStyle::Normal;
    engine::Handle<CharaCore> m_TargetEnemy;
    bool IsNeedShot = false;
    float m_WaitShotInterval = 0;
};
