/*
 * Keeps life between 0 and its maximum and decides whether a hit counts. Hits and cures both end
 * in `ChangeLife`, which raises the event and then updates the bar. A landed hit also opens a
 * window that ignores further hits until `Refresh`.
 */
#include "stage/chara/CharaHealth.h"

#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "stage/chara/CharaLifeGauge.h"

REGISTER_COMPONENT(CharaHealth);

void CharaHealth::Bind(engine::Fields& fields) {
    BIND_OPTIONAL(m_CharaLifeGauge);
}

float CharaHealth::NormalizedLife() const {
    return m_LifeMax > 0 ? engine::Clamp01(static_cast<float>(m_Life) / static_cast<float>(m_LifeMax)) : 0;
}

void CharaHealth::SetLife(int life, int lifeMax) {
    // With life 120 and a maximum of 100, the old maximum stays and caps the life.
    if (lifeMax >= life)
        m_LifeMax = std::max(lifeMax, 0);
    m_Life = std::clamp(life, 0, m_LifeMax);
}

int CharaHealth::HitDamage(int damage) {
    if (m_IsNoDamage || m_IsSpared || m_Life <= 0)
        return 0;
    // Set before the event goes out, so a listener that strikes again deals nothing.
    m_IsNoDamage = true;
    // With guts, a hit of 9 on a life of 5 becomes 4 and leaves 1; at a life of 1 it kills.
    if (m_IsGuts && m_Life != 1 && damage >= m_Life)
        damage = m_Life - 1;
    ChangeLife(HealthState::Damage, damage);
    EndNoDamageAfter(m_TimeNoDamage);
    return damage;
}

int CharaHealth::HitDamage(int damage, engine::Vec3 posHit) {
    const int dealt = HitDamage(damage);
    if (dealt > 0)
        onHitDamage(posHit, dealt);
    return dealt;
}

void CharaHealth::CureLife(int cure) {
    if (m_Life > 0)
        RecoverLife(cure);
}

void CharaHealth::RecoverLife(int cure) {
    ChangeLife(HealthState::Cure, cure);
}

void CharaHealth::ReviveLife(int cure, float timeNodamage) {
    // Not `CureLife`, which passes over the dead.
    RecoverLife(cure);
    if (const float seconds = timeNodamage < 0 ? m_TimeNoDamage : timeNodamage; seconds > 0) {
        m_IsNoDamage = true;
        EndNoDamageAfter(seconds);
    }
}

void CharaHealth::ChangeLife(HealthState state, int amount) {
    // Summed in 64 bits, so a huge amount is clamped and cannot overflow.
    const int64_t change = state == HealthState::Damage ? -int64_t{amount} : amount;
    m_Life = static_cast<int>(std::clamp<int64_t>(m_Life + change, 0, m_LifeMax));
    onChangeLife(*this, state, amount);
    if (m_CharaLifeGauge)
        m_CharaLifeGauge->SetLifeGauge(NormalizedLife());
}

void CharaHealth::EndNoDamageAfter(float seconds) {
    if (seconds > 0)
        engine::tween::Delay(this, seconds, [this] { Refresh(); });
    else
        Refresh();
}
