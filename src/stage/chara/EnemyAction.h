#pragma once

#include "data/master/DBMEnemy.h"
#include "stage/chara/CharaCore.h"

/// An enemy, a gate or a boss, with the stats that its record gives at its level.
class EnemyAction : public CharaCore {
public:
    void Bind(engine::Fields& fields) override;

    /// Places it, at full life.
    void SetEnemy(const DBMEnemy& enemy, int lv, engine::Vec3 pos);
    int EnemyId() const { return m_DBMEnemy ? m_DBMEnemy->enemy_id : 0; }
    int EnemyLv() const { return m_Level; }
    int DropCoin() const { return CalcDropCoin(m_Level); }
    int CalcDropCoin(int lv) const { return m_DBMEnemy ? m_DBMEnemy->GetDropCoin(lv) : 0; }
    bool UseKnockBack() const override { return m_DBMEnemy && m_DBMEnemy->knock_back <= 0; }

    bool IsGate() const { return m_IsGate; }
    void SetIsGate(bool isGate) { m_IsGate = isGate; }
    bool IsBoss() const { return m_IsBoss; }
    void SetIsBoss(bool isBoss) { m_IsBoss = isBoss; }
    /// It is telegraphing an attack.
    bool IsNoticeNow() const { return m_IsNoticeNow; }
    void SetIsNoticeNow(bool isNoticeNow) { m_IsNoticeNow = isNoticeNow; }
    /// It came out of a gate during the fight.
    bool IsSpawn() const { return m_IsSpawn; }
    void SetIsSpawn(bool isSpawn) { m_IsSpawn = isSpawn; }
    bool IsSpawnByStanpede() const { return m_IsSpawnByStanpede; }
    void SetIsSpawnByStanpede(bool isByStampede) { m_IsSpawnByStanpede = isByStampede; }
    /// A stampede gate is not fought: it loses a point of life for each of its enemies that dies.
    bool IsStampedeGate() const { return m_IsStampedeGate; }
    bool IsExcludeBattle() const override { return m_IsStampedeGate; }

    void OnHitDamage(HitAttacker& hitAttack, engine::Vec3 posHit, DamageState state) override;
    /// Never misses and is never critical.
    void HitSkillDamage(int attackPow);
    void HitDirectDamage(int damage);

private:
    std::optional<DBMEnemy> m_DBMEnemy;
    int m_Level = 0;
    bool m_IsGate = false;
    bool m_IsBoss = false;
    bool m_IsNoticeNow = false;
    bool m_IsSpawn = false;
    bool m_IsSpawnByStanpede = false;
    bool m_IsStampedeGate = false;
};
