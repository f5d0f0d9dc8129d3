/*
 * Swaps a shut and an open picture and moves the body. ToOpen begins with ToIdle, so one opening
 * runs at a time, and a callback between the rattle and the spring swaps the pictures and starts
 * the burst.
 */
#include "screens/reward/ChestBox.h"

#include "app/ResManager.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"

#include <cmath>

namespace tween = engine::tween;

namespace {

constexpr float RattleAngle = 11;
constexpr float RattleSwings = 5;
constexpr engine::Vec3 CrouchScale{1.12f, 0.84f, 1};
constexpr float TimeSpring = 0.35f;

} // namespace

REGISTER_COMPONENT(ChestBox);

void ChestBox::Bind(engine::Fields& fields) {
    BIND(body, imgShut, imgOpen, effBurst);
}

void ChestBox::SetLook(const std::string& iconKey) {
    const engine::Sprite shut = ResManager::GetSysImage(iconKey);
    const engine::Sprite open = ResManager::GetSysImage(iconKey + "_open");
    // Both pictures must be found before either is set, so a chest cannot end up shut in one look
    // and open in another.
    if (!shut || !open)
        return;
    imgShut->SetSprite(shut);
    imgOpen->SetSprite(open);
}

void ChestBox::ToIdle() {
    // Killed first, or a running sequence would go on to turn the body and open the chest after
    // this reset.
    m_Opening.Kill();
    body->SetLocalAngle(0);
    body->SetLocalScale(engine::Vec3(1));
    SetIsOpen(false);
}

void ChestBox::ToOpen(float seconds) {
    ToIdle();
    const auto rattle = [this](float t) {
        // The factor t makes the swings grow from nothing: at t = 0.25 the sine of 2.5 pi is 1 and
        // the angle 11 * 0.25 = 2.75, and at t = 1 the sine of 10 pi is 0, so the chest ends
        // upright.
        body->SetLocalAngle(RattleAngle * t * std::sin(t * RattleSwings * 2 * engine::Pi));
    };
    m_Opening = tween::Sequence(this)
                    .Append(tween::Float(this, 0, 1, seconds, rattle).SetEase(engine::Ease::Linear))
                    .Join(tween::LocalScale(*body, CrouchScale, seconds).SetEase(engine::Ease::InCubic))
                    .AppendCallback([this] { SetIsOpen(true); })
                    .Append(tween::LocalScale(*body, engine::Vec3(1), TimeSpring).SetEase(engine::Ease::OutBack))
                    .OnRealTime();
}

void ChestBox::SetIsOpen(bool open) {
    imgShut->GetObject().SetActive(!open);
    imgOpen->GetObject().SetActive(open);
    if (open)
        effBurst->Play();
    else
        effBurst->RemoveParticles();
}
