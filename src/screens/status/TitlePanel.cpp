/*
 * Drives the prompt's alpha with two sequences: an endless fade in and out while waiting, and a
 * short flash after a tap that ends in the caller's callback. OnCreated builds the first one
 * paused and hides the prompt, and PlayReadyAnimation shows the prompt and starts it.
 */
#include "screens/status/TitlePanel.h"

#include "data/AppModel.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"

namespace tween = engine::tween;

REGISTER_COMPONENT(TitlePanel);

void TitlePanel::Bind(engine::Fields& fields) {
    UIClickablePanel::Bind(fields);
    BIND(txtTapToPlay, txtAppVersion);
}

void TitlePanel::OnCreated() {
    const auto fade = [this](float from, float to) {
        return tween::Float(this, from, to, TweenFlickeringDuration, [this](float a) { txtTapToPlay->SetAlpha(a); })
            .SetEase(engine::Ease::Linear);
    };
    m_SeqTextReady = tween::Sequence(this)
                         .Append(fade(TweenMinValue, TweenMaxValue))
                         .Append(fade(TweenMaxValue, TweenMinValue))
                         .SetLoops(engine::Tween::Endless)
                         .Pause();
    txtTapToPlay->GetObject().SetActive(false);
    txtAppVersion->SetText(AppModel::VersionString());
}

void TitlePanel::PlayReadyAnimation() {
    txtTapToPlay->GetObject().SetActive(true);
    m_SeqTextReady.Play();
}

void TitlePanel::PlayTouchedAnimation(engine::Callback<> onComplete) {
    // Both sequences write the same alpha, so the blinking has to stop before the flash begins.
    m_SeqTextReady.Pause();
    m_SeqTextTouched.Kill();
    m_SeqTextTouched = tween::Sequence(this).OnComplete([onComplete] { onComplete(); });
    // Five rounds of full and zero alpha, each held for 0.05 s, take 5 * 2 * 0.05 = 0.5 s before
    // onComplete runs, and leave the prompt invisible.
    for (int i = 0; i < TweenFlashCount; ++i) {
        for (const float alpha : {TweenMaxValue, TweenMinValue}) {
            m_SeqTextTouched.AppendCallback([this, alpha] { txtTapToPlay->SetAlpha(alpha); })
                .AppendInterval(TweenFlashDuration);
        }
    }
}
