#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class CircleCollider2D;
}

class PlayerAction;

/// The token of a time bonus that is due. It flies a figure of eight ahead of the leader until the player taps it.
class TimeBonusAction : public engine::Component {
public:
    static constexpr float TimeFadeOut = 0.5f;
    static constexpr float DelayHide = 5.0f;
    static constexpr float MoveSpeed = 0.8f;
    static constexpr float MoveRadianX = 1.0f;
    static constexpr float MoveRadianY = 0.4f;

    void Bind(engine::Fields& fields) override;

    bool IsVisible() const { return GetObject().IsActive(); }
    void SetIsVisible(bool isVisible) { GetObject().SetActive(isVisible); }
    /// It can be tapped.
    bool IsReady() const { return m_IsReady; }

    void Show();
    /// Shrinks away on real time; a token that was taken leaves a burst.
    void Hide(bool isGetted);
    /// Its frame. `onHit` gets the token's centre when it is tapped.
    void Action(const PlayerAction& player, float deltaTime, const std::function<void(engine::Vec3)>& onHit);

protected:
    void OnCreated() override;

private:
    void ResetLook();
    bool IsTapped(engine::Vec2 center) const;

    /// Its offset and radius are the area to tap.
    engine::Handle<engine::CircleCollider2D> m_Offset;
    engine::Handle<engine::Object> m_Renderer;
    engine::Handle<engine::Object> m_EffHide;
    bool m_IsReady = false;
    float m_Angle = 0;
    engine::Vec3 m_Origin{0};
    engine::Tween m_Hiding;
};
