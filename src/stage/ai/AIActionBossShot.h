#pragma once

#include "stage/ai/AIActionShooter.h"

class AttackNotice;
class EnemyAction;

/// A boss walks into range, aims a fan of warning bars at the leader, and fires a piercing shot along each. Its cool
/// time is the template's. Without a bar template it aims and fires nothing.
class AIActionBossShot : public AIActionShooter {
public:
    void Bind(engine::Fields& fields) override;
    void Init(CharaCore& chara) override;
    bool Action(GameMaster& gm, const CharaList& friends, const CharaList& enemies, float deltaTime) override;

    bool IsActionNow() const { return m_Sequence.IsRunning(); }
    float ShotAimLength() const { return m_ShotAimLength; }

protected:
    using Fan = std::vector<engine::Handle<AttackNotice>>;

    virtual void InitNotice();
    virtual void OnNoticeAiming(const CharaCore& target);
    virtual void OnShot();

    Fan CreateFan(engine::Vec3 localPosition) const;
    void SetAimingNotices(engine::Vec3 posShooter, engine::Vec3 posTarget, const Fan& fan) const;
    void Fire(const Fan& fan) const;

private:
    engine::Routine Sequence(engine::Handle<GameMaster> gm);
    engine::Routine Approach(engine::Handle<GameMaster> gm);
    void ShotFromNotice(AttackNotice& notice, float speed) const;

    float m_MoveTime = 2.0f;
    float m_ActionWaitTime = 0;
    float m_NoticeTime = 1.5f;
    float m_ShotTime = 1.0f;
    engine::Handle<MagicShot> m_ShotBase;
    /// The whole opening of the fan, in degrees.
    float m_ShotAngle = 0;
    int m_ShotSpreadNum = 1;
    float m_ShotSpeed = 5.0f;
    float m_ShotAimLength = 8.0f;
    engine::Handle<AttackNotice> m_ShotNoticeBase;
    Fan m_ShotNotices;
    engine::RoutineHandle m_Sequence;
};
