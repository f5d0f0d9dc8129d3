#pragma once

#include "engine/scene/CloneRing.h"

namespace engine {
class Canvas;
}
class IconMoveEffector;
class ParticleMoveEffector;

/// Two rings of flying effects for the home and play screens (the style `screens/homeEffectCache`), made once so that
/// showing one creates nothing. A flight starts from a point in canvas units from the centre.
class HomeEffectCache : public engine::Component {
public:
    static constexpr int CountEffect = 20;

    void Bind(engine::Fields& fields) override;

    /// The next effect in turn; none when that one is still flying, or when the ring has no template.
    IconMoveEffector* AssignIconMoveEffect();
    ParticleMoveEffector* AssignParticleMoveEffect();

    /// Where on the canvas the player sees that point of the stage.
    engine::Vec3 ConvWorldToUIPosition(engine::Vec3 worldPosition) const;

protected:
    void OnFirstActive() override;

private:
    engine::Handle<engine::Canvas> m_UIRootCanvas;
    engine::Handle<IconMoveEffector> m_IconMoveEffectBase;
    engine::CloneRing<IconMoveEffector> m_IconMoveEffects;
    engine::Handle<ParticleMoveEffector> m_ParticleMoveEffectBase;
    engine::CloneRing<ParticleMoveEffector> m_ParticleMoveEffects;
};
