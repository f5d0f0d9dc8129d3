/*
 * Keeps a count between MinCount and a maximum, stepped by two buttons. A click steps by one, and
 * holding a button starts KeyRepeat, whose steps grow; both go through ChangeCount, which alone
 * raises `onChange`. Reset sets the count silently.
 */
#include "ui/base/CountSelector.h"

#include "app/SoundPlayer.h"
#include "engine/scene/Fields.h"

namespace {

constexpr float TimeKeepDownStart = 0.5f;
constexpr float TimeKeyRepeatSpan = 0.1f;
constexpr int CountInKeepAction = 5;
constexpr float IntervalScale = 1;
constexpr int MaxScale = 100;

} // namespace

REGISTER_COMPONENT(CountSelector);

void CountSelector::Bind(engine::Fields& fields) {
    BIND(btnMinus, btnPlus);
}

void CountSelector::OnCreated() {
    Listen(*btnMinus, -1);
    Listen(*btnPlus, 1);
}

void CountSelector::Listen(UIButton& button, int direction) {
    button.SetTimeKeepDown(TimeKeepDownStart);
    button.onClick.Add(this, [this, direction] { ChangeCount(direction); });
    button.onKeepDown.Add(this, [this, &button, direction] {
        // Stops the earlier repeat, so that two never count at once.
        m_KeyRepeat.Stop();
        m_KeyRepeat = StartRoutine(KeyRepeat(&button, direction));
    });
}

void CountSelector::Reset(int count, int maxCount) {
    // Never below MinCount, as the clamp in SetCount needs its bounds in order.
    m_MaxCount = std::max(maxCount, MinCount);
    SetCount(count);
}

void CountSelector::SetCount(int64_t count) {
    m_Count = int(std::clamp<int64_t>(count, MinCount, m_MaxCount));
    btnMinus->SetIsInteractable(m_Count > MinCount);
    btnPlus->SetIsInteractable(m_Count < m_MaxCount);
}

void CountSelector::ChangeCount(int step) {
    const int before = m_Count;
    // Added in 64 bits, so a step near the largest int is clamped instead of overflowing.
    SetCount(int64_t(m_Count) + step);
    if (m_Count == before)
        return;
    onChange.Raise(m_Count);
    AppRes::Play(AppRes::Sound::Focus);
}

engine::Routine CountSelector::KeyRepeat(engine::Handle<UIButton> button, int direction) {
    int scale = 1;
    float elapsed = 0;
    while (button->IsKeepDown()) {
        co_await engine::RealSeconds(TimeKeyRepeatSpan);
        // Asked again because the button may have been let go during the wait.
        if (button->IsKeepDown())
            ChangeCount(direction * scale * CountInKeepAction);
        elapsed += TimeKeyRepeatSpan;
        if (elapsed > IntervalScale) {
            // Doubles about once a second up to MaxScale, so the steps run 5, 10, 20 and on to
            // 500.
            scale = std::min(scale * 2, MaxScale);
            elapsed -= IntervalScale;
        }
    }
}
