#pragma once

#include "app/AppRes.h"
#include "ui/base/UIButton.h"

/// An on-off switch. Its knob, and the part that moves with it, are authored at the on position; off is `m_MoveRange`
/// to the left. When `onClick` is raised `IsOn` holds the new state.
class UIToggleButton : public UIButton {
public:
    void Bind(engine::Fields& fields) override;

    bool IsOn() const { return m_IsToggleOn; }
    /// Without sound, slide or event.
    void SetIsOn(bool isOn);

    void OnPointerClick(const engine::PointerEvent& event) override;

protected:
    void OnCreated() override;
    void OnEnabled() override;

private:
    void SetToggle(bool isOn);
    /// `lag` is how much of the way from the other state is still to go.
    void PlaceParts(float lag);

    bool m_IsToggleOn = true;
    AppRes::Sound m_SoundClick = AppRes::Sound::Select;
    engine::Handle<engine::Object> toggleSwitch;
    engine::Handle<engine::Object> toggleSwitchBase;
    float m_MoveRange = 50;
    // Bound, because a clone's parts may stand at the off position.
    std::optional<engine::Vec2> posSwitch;
    std::optional<engine::Vec2> posBase;
    engine::RoutineHandle m_Slide;
};
