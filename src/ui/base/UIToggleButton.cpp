#include "ui/base/UIToggleButton.h"

#include "app/SoundPlayer.h"
#include "app/TimeEvent.h"
#include "engine/scene/Fields.h"

namespace {

constexpr float TimeSlide = 0.1f;

} // namespace

REGISTER_COMPONENT(UIToggleButton);

void UIToggleButton::Bind(engine::Fields& fields) {
    UIButton::Bind(fields);
    BIND(m_IsToggleOn, m_SoundClick, toggleSwitch, toggleSwitchBase, m_MoveRange, posSwitch, posBase);
}

void UIToggleButton::OnCreated() {
    UIButton::OnCreated();
    posSwitch = posSwitch.value_or(toggleSwitch->AnchoredPosition());
    posBase = posBase.value_or(toggleSwitchBase->AnchoredPosition());
    SetToggle(m_IsToggleOn);
}

void UIToggleButton::OnEnabled() {
    UIButton::OnEnabled();
    // Hiding may have cut a slide short.
    if (posSwitch && !m_Slide)
        PlaceParts(0);
}

void UIToggleButton::SetIsOn(bool isOn) {
    if (isOn != m_IsToggleOn)
        SetToggle(isOn);
}

void UIToggleButton::SetToggle(bool isOn) {
    m_Slide.Stop();
    m_IsToggleOn = isOn;
    PlaceParts(0);
}

void UIToggleButton::PlaceParts(float lag) {
    const engine::Vec2 shift(-m_MoveRange * (m_IsToggleOn ? lag : 1 - lag), 0);
    toggleSwitch->SetAnchoredPosition(*posSwitch + shift);
    toggleSwitchBase->SetAnchoredPosition(*posBase + shift);
}

void UIToggleButton::OnPointerClick(const engine::PointerEvent& event) {
    if (!CanReaction())
        return;
    AppRes::Play(m_SoundClick);
    SetToggle(!m_IsToggleOn);
    UIButton::OnPointerClick(event);
    AppRes::Play(AppRes::Sound::Select);
    m_Slide = StartRoutine(TimeEvent::ToCountdownUnscale(TimeSlide, {this, &UIToggleButton::PlaceParts}));
}
