#pragma once

#include "engine/tween/Tweens.h"

/// Moves a tutorial hand a little in `direction` and back for ever. It runs on real time, as a message stops the game.
inline engine::Tween BounceHand(engine::Object& hand, engine::Vec2 direction) {
    constexpr float TutoAnimationMove = 2;
    constexpr float TimeTutoAnimation = 0.5f;
    const engine::Vec3 far = hand.LocalPosition() + engine::Vec3(direction * TutoAnimationMove, 0);
    return engine::tween::LocalMove(hand, far, TimeTutoAnimation)
        .SetLoops(engine::Tween::Endless, engine::Tween::Loop::Yoyo)
        .OnRealTime();
}
