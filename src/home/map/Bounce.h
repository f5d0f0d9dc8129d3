#pragma once

#include "engine/scene/Object.h"
#include "engine/tween/Tweens.h"

/// Scales an object from `start` through `steps`, each linear and `stepSeconds` of game time long. It takes the place
/// of the object's other tweens.
inline engine::Tween Bounce(engine::Object& object, engine::Vec3 start, std::initializer_list<engine::Vec3> steps,
                            float stepSeconds) {
    engine::tween::KillAll(&object);
    object.SetLocalScale(start);
    const engine::Tween sequence = engine::tween::Sequence(&object);
    for (const engine::Vec3 scale : steps)
        sequence.Append(engine::tween::LocalScale(object, scale, stepSeconds).SetEase(engine::Ease::Linear));
    return sequence;
}
