/*
 * Keeps two rings of ready-made effects and lends them out in turn. The rings are filled at the
 * first activation, and a caller has to expect a null pointer from either `Assign` method.
 * `ConvWorldToUIPosition` supplies canvas points for places on the stage.
 */
#include "screens/effects/HomeEffectCache.h"

#include "app/CameraManager.h"
#include "engine/scene/Fields.h"
#include "engine/widget/Canvas.h"
#include "stage/scenery/PostEffectRoundHorizon.h"
#include "ui/panels/IconMoveEffector.h"
#include "ui/panels/ParticleMoveEffector.h"

namespace {

/// The next effect in turn, unless it is still flying.
template <class Effector>
Effector* TakeNext(engine::CloneRing<Effector>& ring) {
    // Looks at one effect only and does not search for a free one. With 20 in the ring, the 21st
    // request gets nothing if the first effect is still visible, even when others have finished.
    Effector* effect = ring.Next();
    return effect && !effect->IsVisible() ? effect : nullptr;
}

} // namespace

REGISTER_COMPONENT(HomeEffectCache);

void HomeEffectCache::Bind(engine::Fields& fields) {
    BIND(m_UIRootCanvas, m_IconMoveEffectBase, m_ParticleMoveEffectBase);
}

void HomeEffectCache::OnFirstActive() {
    m_IconMoveEffects.Fill(m_IconMoveEffectBase, GetObject(), CountEffect);
    m_ParticleMoveEffects.Fill(m_ParticleMoveEffectBase, GetObject(), CountEffect);
}

IconMoveEffector* HomeEffectCache::AssignIconMoveEffect() {
    return TakeNext(m_IconMoveEffects);
}

ParticleMoveEffector* HomeEffectCache::AssignParticleMoveEffect() {
    return TakeNext(m_ParticleMoveEffects);
}

engine::Vec3 HomeEffectCache::ConvWorldToUIPosition(engine::Vec3 worldPosition) const {
    const CameraManager& cameras = CameraManager::Instance();
    // The conversion needs both cameras: the point lies in the stage's view, while the result is
    // meant for the canvas.
    return PostEffectRoundHorizon::Instance().WorldToScreenSpaceCameraPoint(
        worldPosition, *cameras.mainCamera(), *cameras.uiCamera(), m_UIRootCanvas->GetObject());
}
