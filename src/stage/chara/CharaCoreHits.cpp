/*
 * Resolves a hit from the dice to what the player sees. `RollHit` turns an attack into a `Hit`,
 * and `TakeHit` passes it to the health component, which has the last word on the damage, and then
 * raises the events. Knock-back and blinking run on over later frames, as a routine and a tween
 * sequence. The blink and the danger outline write to the same cached list of sprites.
 */
#include "app/PhysUtil.h"
#include "app/Saturate.h"
#include "app/SoundPlayer.h"
#include "app/XORandom.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "stage/chara/CharaAnimation.h"
#include "stage/chara/CharaCore.h"
#include "stage/chara/CharaHealth.h"
#include "stage/chara/HitAttacker.h"

using engine::Vec3;

namespace {

constexpr float AttackShare = 0.5f;
constexpr float DefenseShare = -0.25f;
constexpr float KnockBackGravityScale = 2;

} // namespace

int CharaCore::CalcDamage(int attack, int defense, bool isCritical) {
    // Attack 100 against defense 40 gives 50 - 10 = 40, which the spread turns into 35 to 45, and
    // a critical hit into 42 to 54. High defense can push the sum below zero, hence the floor of
    // 1.
    float damage = static_cast<float>(attack) * AttackShare + static_cast<float>(defense) * DefenseShare;
    damage *= XORandom::RandRange(DamageRateMin, DamageRateMax);
    if (isCritical)
        damage *= DamageRateCritical;
    return Saturate(std::max(1.0f, damage));
}

bool CharaCore::IsCritical(float criticalRate) {
    // The rate is a percentage: at 100 no draw can exceed it.
    return criticalRate >= XORandom::RandRange(0.0f, CriticalRateMax);
}

bool CharaCore::IsEvasion(float evasionRate) {
    return evasionRate >= XORandom::RandRange(0.0f, EvasionRateMax);
}

CharaCore::Hit CharaCore::RollHit(const HitAttacker& hitAttack, Vec3 posHit, DamageState state) const {
    const bool isCritical = IsCritical(hitAttack.CriticalRate());
    // Damage is drawn before evasion is known, so a miss uses up as many random numbers as a hit.
    const int damage = CalcDamage(hitAttack.AttackPow(), DefenseVal(), isCritical);
    if (IsEvasion(EvasionRate())) {
        AppRes::Play(AppRes::Sound::Miss);
        return {posHit, 0, DamageState::Miss};
    }
    return {posHit, damage, isCritical ? DamageState::Critical : state};
}

void CharaCore::TakeHit(const Hit& hit, const std::function<void(int)>& onWounded) {
    // Both must be read before the hit changes the life. `wasAlive` keeps a later hit on a dead
    // character from calling `OnKilled` again.
    const bool wasAlive = IsAlive();
    const bool wasFull = m_CharaHealth->IsFullLife();
    const int dealt = m_CharaHealth->HitDamage(hit.damage);
    if (dealt > 0 && onWounded)
        onWounded(dealt);
    // Also raised when nothing was dealt, so that a miss is reported too.
    onHitDamage(*this, hit.position, dealt, hit.state, dealt > 0 && wasFull);
    if (wasAlive && !IsAlive())
        OnKilled();
}

void CharaCore::MirrorLife(std::function<void(float)> store) {
    using HealthState = CharaHealth::HealthState;
    // Life that falls from 100 to 70 of 100 stores 0.7 and reports -30. This takes the place of
    // the health's earlier `onChangeLife` handler.
    const auto relay = [this, store = std::move(store)](CharaHealth& health, HealthState state, int amount) {
        store(health.NormalizedLife());
        onChangeLife(*this, state == HealthState::Damage ? -amount : amount);
    };
    m_CharaHealth->onChangeLife = {this, relay};
}

void CharaCore::KnockBack(Vec3 posHitter) {
    if (!IsKnockBackNow())
        m_KnockbackCoroutine = StartRoutine(KnockBackRoutine(posHitter));
}

engine::Routine CharaCore::KnockBackRoutine(Vec3 posHitter) {
    // Away from the hitter: one standing to its left is thrown left, and at equal x it goes right.
    const Vec3 launch = VecKnockBack * Vec3(positionHit().x < posHitter.x ? -1 : 1, 1, 1);
    const Vec3 start = GetObject().Position();
    co_await engine::NextFrame();
    for (float time = 0; time < KnockBackTime;) {
        time += engine::DeltaTime();
        const Vec3 point = PhysUtil::CalcPosition(KnockBackGravityScale, start, launch, time);
        // Each point is worked out from the start, not from the last frame, so other movement
        // during the hop is overwritten. The height never drops below the start, and z stays as it
        // was.
        GetObject().SetPosition({point.x, std::max(point.y, start.y), start.z});
        co_await engine::NextFrame();
    }
}

const std::vector<engine::Handle<engine::SpriteRenderer>>& CharaCore::AvatarRenderers() {
    // Searched once and then kept. Without an animator the list stays empty, and the next call
    // tries again.
    if (m_AvatarRenderers.empty() && m_CharaAnim && m_CharaAnim->animator()) {
        const auto sprites = m_CharaAnim->animator()->GetObject().GetAllInChildren<engine::SpriteRenderer>(true);
        m_AvatarRenderers.assign(sprites.begin(), sprites.end());
    }
    return m_AvatarRenderers;
}

void CharaCore::SetMaterialColor(std::string_view parameter, engine::Color color) {
    for (engine::SpriteRenderer* renderer : AvatarRenderers()) {
        if (renderer)
            renderer->GetMaterial().SetColor(parameter, color);
    }
}

void CharaCore::SetMaterialFloat(std::string_view parameter, float value) {
    for (engine::SpriteRenderer* renderer : AvatarRenderers()) {
        if (renderer)
            renderer->GetMaterial().SetFloat(parameter, value);
    }
}

// Three loops of 0.04 s on and 0.04 s off, 0.24 s in all.
void CharaCore::BlinkHit(engine::Color color) {
    engine::tween::Sequence(this)
        .AppendCallback([this, color] {
            SetMaterialColor("_Overlay", color);
            SetMaterialFloat("_Blend", 1);
        })
        .AppendInterval(TimeBlink)
        .AppendCallback([this] { SetMaterialFloat("_Blend", 0); })
        .AppendInterval(TimeBlink)
        .SetLoops(CountBlink)
        .OnComplete([this] { SetMaterialColor("_Overlay", ColorNormal); });
}

void CharaCore::SetDangerLife() {
    // Separate parameters from those of `BlinkHit`, so a blink does not wipe the outline.
    SetMaterialColor("_OLOverlay", ColorDangerLife);
    SetMaterialFloat("_OLBlend", 1);
}

void CharaCore::UnsetDangerLife() {
    SetMaterialFloat("_OLBlend", 0);
}
