#include "stage/scenery/PlayEffector.h"

#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Screen.h"
#include "stage/scenery/PostEffectRoundHorizon.h"

REGISTER_COMPONENT(PlayEffector);

void PlayEffector::Bind(engine::Fields& fields) {
    fields.Bind("m_HitEffectBase", m_HitEffects.base);
    fields.Bind("m_DyingEffectBase", m_DyingEffects.base);
    fields.Bind("m_BossDyingEffectBase", m_BossDyingEffects.base);
    fields.Bind("m_DamgeEffectBase", m_DamgeEffects.base);
    fields.Bind("m_RangeEffectBase", m_RangeEffects.base);
}

void PlayEffector::OnCreated() {
    const engine::Vec3 front(0, 0, ZOffset);
    m_HitEffects.ring.Fill(m_HitEffects.base, GetObject(), CountEffect, front);
    m_DyingEffects.ring.Fill(m_DyingEffects.base, GetObject(), CountEffect, front);
    m_BossDyingEffects.ring.Fill(m_BossDyingEffects.base, GetObject(), CountBossEffect, front);
    m_DamgeEffects.ring.Fill(m_DamgeEffects.base, GetObject(), CountEffect, front);
    m_RangeEffects.ring.Fill(m_RangeEffects.base, GetObject(), CountRangeEffect);
}

void PlayEffector::Burst(Pool<HitEffect>& pool, engine::Vec3 pos) {
    if (HitEffect* effect = pool.ring.Next())
        effect->Show(pos);
}

void PlayEffector::ShowDamage(engine::Vec3 pos, int damage, DamageState state) {
    const std::vector<marks::Showing> showing = ShowingMarks();
    if (DamageEffect* number = m_DamgeEffects.ring.Next())
        number->ShowDamge(pos, damage, state, showing, View(pos));
    if (damage > 0)
        Burst(m_HitEffects, pos);
}

void PlayEffector::ShowCure(engine::Vec3 pos, int cure) {
    const std::vector<marks::Showing> showing = ShowingMarks();
    if (DamageEffect* number = m_DamgeEffects.ring.Next())
        number->ShowCure(pos, cure, showing, View(pos));
}

std::vector<marks::Ink> PlayEffector::ShowingInks() {
    std::vector<marks::Ink> inks;
    for (const engine::Handle<DamageEffect>& each : m_DamgeEffects.ring.Copies())
        if (const std::optional<marks::Ink> ink = each ? each->InkInWorld() : std::nullopt)
            inks.push_back(*ink);
    return inks;
}

marks::View PlayEffector::View(engine::Vec3 pos) const {
    if (!PostEffectRoundHorizon::ExistInstance())
        return {};
    const PostEffectRoundHorizon& bend = PostEffectRoundHorizon::Instance();
    const engine::Camera* camera = bend.GetObject().Get<engine::Camera>();
    if (!camera)
        return {};
    const engine::Vec2 seen = bend.WorldToScreenPoint(*camera, pos), screen = engine::screen::Size();
    const auto world = [&](engine::Vec2 point) { return engine::Vec2(bend.ScreenToWorldPoint(*camera, point)); };
    // Below reaches far beyond any stage, yet stays finite: a rectangle keeps a corner and a size, and an endless
    // bottom would take its top along, which then bounded nothing.
    constexpr float FarBelow = 1e6f;
    const engine::Rect sight = engine::Rect::FromCorners({world({0, seen.y}).x, -FarBelow},
                                                         {world({screen.x, seen.y}).x, world({seen.x, screen.y}).y});
    const engine::Vec3 low = pos - engine::Vec3(0, 1, 0);
    const auto length = [&](engine::Vec3 step) {
        return glm::distance(bend.WorldToScreenPoint(*camera, low + step), bend.WorldToScreenPoint(*camera, low));
    };
    constexpr float Step = 0.1f;
    return {sight, length({Step, 0, 0}) / length({0, Step, 0})};
}

std::vector<marks::Showing> PlayEffector::ShowingMarks() {
    std::vector<marks::Showing> showing;
    const std::vector<engine::Handle<DamageEffect>>& numbers = m_DamgeEffects.ring.Copies();
    for (size_t i = 0; i < numbers.size(); ++i)
        if (i != m_DamgeEffects.ring.Index() && numbers[i])
            if (const std::optional<marks::Showing> mark = numbers[i]->Showing())
                showing.push_back(*mark);
    return showing;
}

void PlayEffector::ShowRange(engine::Vec3 pos, float rangeScale, engine::Color color) {
    if (RangeEffect* ring = m_RangeEffects.ring.Next())
        ring->ShowRange(pos, rangeScale, color);
}
