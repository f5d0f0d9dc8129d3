/*
 * Reduces the touch list to its first entry, with the mouse position as a substitute while nothing
 * touches.
 */
#include "app/AppInput.h"

using engine::Touch;
namespace input = engine::input;

bool AppInput::IsTouch() {
    return !input::Touches().empty();
}
Touch::Phase AppInput::GetTouch() {
    return IsTouch() ? input::Touches().front().phase : Touch::Phase::Canceled;
}

bool AppInput::IsTouchNow() {
    // A finger counts for as long as it is listed, the mouse only in the frame in which its press
    // begins.
    return IsTouch() &&
           (input::Touches().front().id != engine::PointerInput::Mouse || GetTouch() == Touch::Phase::Began);
}

bool AppInput::IsTouchUp() {
    return GetTouch() == Touch::Phase::Ended;
}
engine::Vec3 AppInput::GetTouchPosition() {
    return {IsTouch() ? input::Touches().front().position : input::MousePosition(), 0};
}

bool AppInput::IsPointerOverUI() {
    if (!IsTouch())
        return input::HitTest(input::MousePosition()) != nullptr;
    // One finger over the UI is enough, even if it is not the first.
    return std::ranges::any_of(input::Touches(),
                               [](const Touch& touch) { return input::HitTest(touch.position) != nullptr; });
}
