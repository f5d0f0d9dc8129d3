#include "ui/base/UISoundButton.h"

#include "app/SoundPlayer.h"
#include "engine/scene/Fields.h"

namespace {

constexpr float PhasePerFrame = 0.6f;
constexpr float BlinkScale = 1.1f;
constexpr float Wobble = 0.1f;

} // namespace

REGISTER_COMPONENT(UISoundButton);
REGISTER_COMPONENT(FunctionCloseButton);

void UISoundButton::Bind(engine::Fields& fields) {
    UIButton::Bind(fields);
    BIND(m_SoundClick, m_SoundFocus);
}

void UISoundButton::OnPointerClick(const engine::PointerEvent& event) {
    if (CanReaction())
        AppRes::Play(m_SoundClick);
    UIButton::OnPointerClick(event);
}

void UISoundButton::ChangeFocus(bool focus) {
    UIButton::ChangeFocus(focus);
    if (focus)
        AppRes::Play(m_SoundFocus);
}

void UISoundButton::StartBlink() {
    sizeBackup = GetObject().LocalScale();
    blinkFrame = 0;
}

void UISoundButton::UpdateBlink() {
    blinkFrame += PhasePerFrame;
    const float wobble = Wobble * std::sin(blinkFrame);
    GetObject().SetLocalScale({sizeBackup * engine::Vec2(BlinkScale - wobble, BlinkScale + wobble), 0});
}

void UISoundButton::EndBlink() {
    GetObject().SetLocalScale({sizeBackup, 0});
}
