#include "stage/scenery/PlayEffector.h"

#include "engine/scene/Fields.h"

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
    m_DamgeEffects.Next().ShowDamge(pos, damage, state);
    if (damage > 0)
        m_HitEffects.Next().Show(pos);
}

void PlayEffector::ShowRange(engine::Vec3 pos, float rangeScale, engine::Color color) {
    m_RangeEffects.Next().ShowRange(pos, rangeScale, color);
}
