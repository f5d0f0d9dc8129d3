#pragma once

#include "engine/input/Input.h"

/// The first finger, or the mouse standing for it.
namespace AppInput {

bool IsTouch();
/// `Canceled` without a touch.
engine::Touch::Phase GetTouch();
bool IsTouchNow();
bool IsTouchUp();
engine::Vec3 GetTouchPosition();
bool IsPointerOverUI();

} // namespace AppInput
