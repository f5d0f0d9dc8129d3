#pragma once

#include "app/AppRes.h"
#include "engine/scene/Component.h"

namespace engine {
class Collider2D;
class ParticleEmitter;
} // namespace engine

/// Coins or a treasure lying on the stage. It cannot be taken in its first moments, so that it is seen to fall.
class DropItem : public engine::Component {
public:
    enum class ItemType { None, Coin, Treasure };

    static constexpr float TimeDelayObtain = 0.5f;

    ItemType itemType = ItemType::None;
    int itemValue = 0;
    bool IsObtained = false;

    void Bind(engine::Fields& fields) override;

    bool CanObtain() const;
    void SetCanObtain(bool canObtain);
    engine::Vec3 positionXY() const { return {engine::Vec2(GetObject().Position()), 0}; }

    void SetDropCoin(int coin);
    /// The item vanishes, with its effect and sound.
    void DoneObtain();

protected:
    void OnFirstActive() override;

private:
    engine::Handle<engine::Object> imgItem;
    engine::Handle<engine::Collider2D> m_HitCollider;
    engine::Handle<engine::ParticleEmitter> effect;
    AppRes::Sound obtainingSound = AppRes::Sound::Coin;
};
