#include "stage/scenery/PlayEffector.h"

#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Screen.h"
#include "stage/scenery/PostEffectRoundHorizon.h"

REGISTER_COMPONENT(PlayEffector);

template <class Effect>
void PlayEffector::Pool<Effect>::Fill(engine::Object& parent, int count, float z) {
    base->GetObject().SetActive(false);
    while (std::ssize(copies) < count) {
        copies.emplace_back(&engine::Clone(*base, &parent));
        copies.back()->GetObject().SetLocalPosition({0, 0, z});
    }
}

void PlayEffector::Bind(engine::Fields& fields) {
    fields.Bind("m_HitEffectBase", m_HitEffects.base);
    fields.Bind("m_DyingEffectBase", m_DyingEffects.base);
    fields.Bind("m_BossDyingEffectBase", m_BossDyingEffects.base);
    fields.Bind("m_DamgeEffectBase", m_DamgeEffects.base);
    fields.Bind("m_RangeEffectBase", m_RangeEffects.base);
}

void PlayEffector::OnCreated() {
    m_HitEffects.Fill(GetObject(), CountEffect, ZOffset);
    m_DyingEffects.Fill(GetObject(), CountEffect, ZOffset);
    m_BossDyingEffects.Fill(GetObject(), CountBossEffect, ZOffset);
    m_DamgeEffects.Fill(GetObject(), CountEffect, ZOffset);
    m_RangeEffects.Fill(GetObject(), CountRangeEffect, 0);
}

void PlayEffector::ShowDamage(engine::Vec3 pos, int damage, DamageState state) {
    const std::vector<marks::Showing> showing = ShowingMarks();
    m_DamgeEffects.Next().ShowDamge(pos, damage, state, showing, View(pos));
    if (damage > 0)
        m_HitEffects.Next().Show(pos);
}

void PlayEffector::ShowCure(engine::Vec3 pos, int cure) {
    const std::vector<marks::Showing> showing = ShowingMarks();
    m_DamgeEffects.Next().ShowCure(pos, cure, showing, View(pos));
}

std::vector<marks::Ink> PlayEffector::ShowingInks() {
    std::vector<marks::Ink> inks;
    for (const engine::Handle<DamageEffect>& each : m_DamgeEffects.copies)
        if (const std::optional<marks::Ink> ink = each->InkInWorld())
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
    const engine::Rect sight =
        engine::Rect::FromCorners({world({0, seen.y}).x, -std::numeric_limits<float>::infinity()},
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
    for (size_t i = 0; i < m_DamgeEffects.copies.size(); ++i)
        if (i != m_DamgeEffects.index)
            if (const std::optional<marks::Showing> mark = m_DamgeEffects.copies[i]->Showing())
                showing.push_back(*mark);
    return showing;
}

void PlayEffector::ShowRange(engine::Vec3 pos, float rangeScale, engine::Color color) {
    m_RangeEffects.Next().ShowRange(pos, rangeScale, color);
}
