#pragma once

#include "app/AppRes.h"
#include "ui/base/UIButton.h"

/// The class of nearly every button: it sounds when clicked or pointed at, and wobbles during its blink.
class UISoundButton : public UIButton {
public:
    void Bind(engine::Fields& fields) override;
    void OnPointerClick(const engine::PointerEvent& event) override;

protected:
    void ChangeFocus(bool focus) override;
    void StartBlink() override;
    void UpdateBlink() override;
    void EndBlink() override;

    AppRes::Sound m_SoundClick = AppRes::Sound::Decide;
    AppRes::Sound m_SoundFocus = AppRes::Sound::Focus;

private:
    engine::Vec2 sizeBackup{1};
    /// The wobble's phase in radians.
    float blinkFrame = 0;
};

/// Marks a close button.
class FunctionCloseButton : public UISoundButton {};
