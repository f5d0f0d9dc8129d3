#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "stage/scenery/DamageState.h"

namespace engine {
class SpriteRenderer;
class WorldText;
} // namespace engine

/// A number or a mark that floats up from a hit or a cure, fades, and hides itself.
class DamageEffect : public engine::Component {
public:
    using State = DamageState;

    static constexpr engine::Color ColorPlayerDamage{1, 0.3f, 0.4f, 1};
    static constexpr engine::Color ColorEnemyDamage = engine::White;
    static constexpr engine::Color ColorCure{0, 0.8f, 0.6f, 1};
    static constexpr engine::Color ColorState = engine::White;
    static constexpr engine::Vec3 MoveUp{0, 0.3f, 0};
    static constexpr float TimeShowEffect = 1.0f;

    void Bind(engine::Fields& fields) override;
    bool IsVisible() const { return GetObject().IsActive(); }
    /// Damage to the player's side is negative.
    void ShowDamge(engine::Vec2 xy, int damage, State state);
    void ShowCure(engine::Vec2 xy, int cure);

private:
    /// An empty text is not shown.
    void PrepareAnimation(engine::Vec2 xy, std::string text, engine::Color color, engine::SpriteRenderer* mark);

    engine::Handle<engine::WorldText> txtDamage;
    engine::Handle<engine::SpriteRenderer> imgCritical;
    engine::Handle<engine::SpriteRenderer> imgMiss;
    engine::Handle<engine::SpriteRenderer> imgDeath;
    engine::Tween m_Sequence;
};
