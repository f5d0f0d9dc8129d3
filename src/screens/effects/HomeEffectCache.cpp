#include "screens/effects/HomeEffectCache.h"

#include "app/CameraManager.h"
#include "engine/scene/Fields.h"
#include "engine/widget/Canvas.h"
#include "stage/scenery/PostEffectRoundHorizon.h"
#include "ui/panels/IconMoveEffector.h"
#include "ui/panels/ParticleMoveEffector.h"

namespace {

template <class Effector>
std::vector<engine::Handle<Effector>> MakeRing(Effector* base, engine::Object& parent) {
    std::vector<engine::Handle<Effector>> ring;
    if (!base)
        return ring;
    base->SetIsVisible(false);
    for (int i = 0; i < HomeEffectCache::CountEffect; ++i) {
        Effector& effect = engine::Clone(*base, &parent);
        effect.GetObject().SetLocalPosition(engine::Vec3(0));
        effect.GetObject().SetLocalScale(engine::Vec3(1));
        ring.emplace_back(&effect);
    }
    return ring;
}

template <class Effector>
Effector* TakeNext(const std::vector<engine::Handle<Effector>>& ring, size_t& index) {
    if (ring.empty())
        return nullptr;
    Effector* effect = ring[std::exchange(index, (index + 1) % ring.size())];
    return effect->IsVisible() ? nullptr : effect;
}

} // namespace

REGISTER_COMPONENT(HomeEffectCache);

void HomeEffectCache::Bind(engine::Fields& fields) {
    BIND(m_UIRootCanvas, m_IconMoveEffectBase, m_ParticleMoveEffectBase);
}

void HomeEffectCache::OnFirstActive() {
    m_IconMoveEffects = MakeRing(m_IconMoveEffectBase.Get(), GetObject());
    m_ParticleMoveEffects = MakeRing(m_ParticleMoveEffectBase.Get(), GetObject());
}

IconMoveEffector* HomeEffectCache::AssignIconMoveEffect() {
    return TakeNext(m_IconMoveEffects, IndexIconMoveEffect);
}

ParticleMoveEffector* HomeEffectCache::AssignParticleMoveEffect() {
    return TakeNext(m_ParticleMoveEffects, IndexParticleMoveEffect);
}

engine::Vec3 HomeEffectCache::ConvWorldToUIPosition(engine::Vec3 worldPosition) const {
    const CameraManager& cameras = CameraManager::Instance();
    return PostEffectRoundHorizon::Instance().WorldToScreenSpaceCameraPoint(
        worldPosition, *cameras.mainCamera(), *cameras.uiCamera(), m_UIRootCanvas->GetObject());
}
