#pragma once

#include "engine/scene/Object.h"

/// How popups come and go. `t` is the share of the transition's time that is left.
namespace PopupTransition {

/// Fades in while settling from a little above the rest scale.
void ApplyShow(engine::Object& popup, engine::Vec3 restScale, float t);
/// Fades out while swelling, then shrinking.
void ApplyHide(engine::Object& popup, engine::Vec3 restScale, float t);

} // namespace PopupTransition
