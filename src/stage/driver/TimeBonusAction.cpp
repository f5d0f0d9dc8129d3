/*
 * Runs the token through its three states: shown and ready, shrinking away, and inactive. Show
 * makes it ready, Action moves it and tests for the tap each frame, and Hide ends readiness at
 * once but deactivates the object only when its sequence is over. Show and Hide both go through
 * ResetLook, so either may interrupt a running Hide.
 */
#include "stage/driver/TimeBonusAction.h"

#include "app/SoundPlayer.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "stage/chara/PlayerAction.h"
#include "stage/scenery/PostEffectRoundHorizon.h"

using engine::Vec3;

REGISTER_COMPONENT(TimeBonusAction);

void TimeBonusAction::Bind(engine::Fields& fields) {
    BIND(m_Offset, m_Renderer, m_EffHide);
}

// Action uses only y and z of this; x follows the leader.
void TimeBonusAction::OnCreated() {
    m_Origin = GetObject().Position();
}

void TimeBonusAction::ResetLook() {
    // A sequence left running would go on shrinking the token and finally deactivate it, even
    // after a new Show.
    m_Hiding.Kill();
    GetObject().SetLocalScale(Vec3(1));
    m_Renderer->SetActive(true);
    m_EffHide->SetActive(false);
}

void TimeBonusAction::Show() {
    ResetLook();
    SetIsVisible(true);
    m_IsReady = true;
}

// The object stays active for 0.5 + 5 = 5.5 seconds, because the burst is its child and needs that
// time to play. IsVisible holds throughout; IsReady does not.
void TimeBonusAction::Hide(bool isGetted) {
    m_IsReady = false;
    ResetLook();
    const auto burst = [this, isGetted] {
        m_Renderer->SetActive(false);
        // The burst is a child, and would be as small as the token has become.
        GetObject().SetLocalScale(Vec3(1));
        m_EffHide->SetActive(isGetted);
    };
    m_Hiding = engine::tween::Sequence(this)
                   .Append(engine::tween::LocalScale(GetObject(), Vec3(0), TimeFadeOut).SetEase(engine::Ease::InBack))
                   .AppendCallback(burst)
                   .AppendInterval(DelayHide)
                   .AppendCallback([this] { SetIsVisible(false); })
                   .OnRealTime();
}

void TimeBonusAction::Action(const PlayerAction& player, float deltaTime, const std::function<void(Vec3)>& onHit) {
    if (!IsVisible() || !m_IsReady)
        return;

    // The tap is tested before the token moves, so against the place where the last frame left it.
    if (const Vec3 center = GetObject().Position() + Vec3(m_Offset->Offset(), 0); IsTapped(center)) {
        AppRes::Play(AppRes::Sound::Enhance);
        onHit(center);
        Hide(true);
        return;
    }
    // The angle is not reset by Show, so the flight resumes where it stopped. As y swings twice
    // for each swing of x, the path crosses itself: an angle of a quarter pi gives offsets of 0.71
    // and 0.4, half pi gives 1 and 0.
    m_Angle += deltaTime * MoveSpeed;
    GetObject().SetPosition({player.positionXY().x + player.partyCenter().x + std::sin(m_Angle) * MoveRadianX,
                             m_Origin.y + std::sin(2 * m_Angle) * MoveRadianY, m_Origin.z});
}

bool TimeBonusAction::IsTapped(engine::Vec2 center) const {
    const std::vector<engine::Touch> touches = engine::input::Touches();
    // Only the first touch counts, and only in the frame in which it ends.
    if (touches.empty() || touches.front().phase != engine::Touch::Phase::Ended)
        return false;
    const engine::Camera* camera = engine::Camera::Showing(GetObject().GetLayer());
    const auto* horizon = camera ? camera->Get<PostEffectRoundHorizon>() : nullptr;
    if (!horizon)
        return false;
    const engine::Vec2 tapped = horizon->ScreenToWorldPoint(*camera, touches.front().position);
    return glm::distance(tapped, center) <= m_Offset->Radius();
}
