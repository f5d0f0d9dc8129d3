/*
 * Holds the next bonus, if there is one, and derives from it what is visible. SetTimeBonusInfo
 * stores the bonus and shows the panel by IsAppear, while SetupTimeBonusButton shows the button
 * and runs the shake once RestTime is down to zero. Nothing here counts the time, so a bonus that
 * falls due is noticed at the next refresh or change of language.
 */
#include "screens/timebonus/TimeBonusPanel.h"

#include "engine/core/Random.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"

namespace tween = engine::tween;

namespace {

/// Rocks the object from side to side, each swing weaker than the last and of a slightly random size.
engine::Tween ShakeAngle(engine::Object& object, float seconds, float strength, int vibrato) {
    // With 0.5 s and a vibrato of 50 this makes 25 swings of 0.02 s. A product below 1 makes none,
    // and the loop with its divisions is skipped.
    const int swings = int(seconds * float(vibrato));
    const engine::Tween shake = tween::Sequence(&object);
    for (int i = 1; i <= swings; ++i) {
        // At strength 45 the first of 25 swings reaches 45 * 0.96 = 43.2 at most and half of that
        // at least; the last reaches 0, which leaves the object upright. The random sizes are
        // drawn while building, so a looped shake repeats them.
        const float reach = strength * (1 - float(i) / float(swings)) * engine::random::Range(0.5f, 1.0f);
        shake.Append(tween::LocalRotate(object, {0, 0, i % 2 ? reach : -reach}, seconds / float(swings)));
    }
    return shake;
}

} // namespace

REGISTER_COMPONENT(TimeBonusPanel);

void TimeBonusPanel::Bind(engine::Fields& fields) {
    UIPanel::Bind(fields);
    BIND(btnTimeBonus);
}

void TimeBonusPanel::OnCreated() {
    btnTimeBonus->onClick.Add(this, [this] {
        // A copy, as the listener hands this panel the next bonus.
        if (const std::optional<TimeBonusInfo> info = m_TimeBonusInfo)
            onSelectTimeBonus(*info);
    });
    m_TimeBonusSequence = tween::Sequence(this)
                              .Append(ShakeAngle(btnTimeBonus->GetObject(), TweenDuration, TweenStrength, TweenVibrato)
                                          .SetEase(engine::Ease::OutCubic))
                              .AppendInterval(TweenDuration)
                              .SetLoops(engine::Tween::Endless)
                              .Pause();
    // Comes after the sequence is built, because it pauses that sequence through
    // SetupTimeBonusButton.
    SetTimeBonusInfo(std::nullopt, false);
}

void TimeBonusPanel::OnChangeLanguage(AppRes::Language) {
    SetupTimeBonusButton();
}

void TimeBonusPanel::SetTimeBonusInfo(std::optional<TimeBonusInfo> info, bool isReadyAd) {
    m_TimeBonusInfo = info;
    SetupTimeBonusButton();
    SetIsVisible(m_TimeBonusInfo && m_TimeBonusInfo->IsAppear(isReadyAd));
}

void TimeBonusPanel::SetupTimeBonusButton() {
    const bool isDue = m_TimeBonusInfo && m_TimeBonusInfo->RestTime() <= 0;
    btnTimeBonus->SetIsVisible(isDue);
    if (isDue)
        m_TimeBonusSequence.Play();
    else
        m_TimeBonusSequence.Pause();
}
