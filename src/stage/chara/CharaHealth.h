#pragma once

#include "engine/scene/Component.h"

class CharaLifeGauge;

/// A character's life points. It reports every change, and shows it on the life bar if there is one.
class CharaHealth : public engine::Component {
public:
    enum class HealthState { Init, Damage, Cure };

    static constexpr int DefaultLifeMax = 100;
    static constexpr float DefaultNoDamageTime = 1.2f;

    /// With the amount asked for, which may be more than was lost or gained.
    engine::Callback<CharaHealth&, HealthState, int> onChangeLife;
    /// Raised by the positioned form of `HitDamage` only.
    engine::Callback<engine::Vec3, int> onHitDamage;

    void Bind(engine::Fields& fields) override;

    int Life() const { return m_Life; }
    int LifeMax() const { return m_LifeMax; }
    float NormalizedLife() const;
    bool IsFullLife() const { return m_Life >= m_LifeMax; }
    /// A maximum below `life` is ignored. Raises nothing.
    void SetLife(int life, int lifeMax);

    /// While set, every hit is ignored.
    bool IsNoDamage() const { return m_IsNoDamage; }
    void SetIsNoDamage(bool isNoDamage) { m_IsNoDamage = isNoDamage; }
    /// How long hits are ignored after one has landed.
    float TimeNoDamage() const { return m_TimeNoDamage; }
    void SetTimeNoDamage(float seconds) { m_TimeNoDamage = seconds; }
    /// A spared character takes no hit at all, for good: the party of a run whose result has been banked.
    bool IsSpared() const { return m_IsSpared; }
    void Spare() { m_IsSpared = true; }
    /// With guts a hit takes the last point of life only when there is no other.
    bool IsGuts() const { return m_IsGuts; }
    void SetIsGuts(bool isGuts) { m_IsGuts = isGuts; }

    /// Answers the damage dealt, which is 0 for the dead, the spared and during the no-damage window.
    int HitDamage(int damage);
    int HitDamage(int damage, engine::Vec3 posHit);
    /// Only for the living.
    void CureLife(int cure);
    void RecoverLife(int cure);
    /// Recovers, and then ignores hits for that long; a negative time stands for `TimeNoDamage`.
    void ReviveLife(int cure, float timeNodamage);
    void Refresh() { m_IsNoDamage = false; }

private:
    void ChangeLife(HealthState state, int amount);
    void EndNoDamageAfter(float seconds);

    int m_Life = DefaultLifeMax;
    int m_LifeMax = DefaultLifeMax;
    engine::Handle<CharaLifeGauge> m_CharaLifeGauge;
    bool m_IsNoDamage = false;
    bool m_IsSpared = false;
    float m_TimeNoDamage = DefaultNoDamageTime;
    bool m_IsGuts = false;
};
