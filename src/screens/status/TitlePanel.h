#pragma once

#include "engine/tween/Tween.h"
#include "engine/widget/Text.h"
#include "ui/base/ILocale.h"
#include "ui/base/UIClickablePanel.h"

/// The title screen: one large tap target with a blinking prompt and the game's version.
class TitlePanel : public UIClickablePanel, public ILocale {
public:
    static constexpr float TweenFlickeringDuration = 0.5f;
    static constexpr float TweenFlashDuration = 0.05f;
    static constexpr int TweenFlashCount = 5;
    static constexpr float TweenMaxValue = 1;
    static constexpr float TweenMinValue = 0;

    void Bind(engine::Fields& fields) override;
    /// The prompt follows the language by itself.
    void OnChangeLanguage(AppRes::Language) override {}

    void PlayReadyAnimation();
    /// Flashes the prompt. A call during the flash takes the place of the earlier one.
    void PlayTouchedAnimation(engine::Callback<> onComplete);

protected:
    void OnCreated() override;

private:
    engine::Handle<engine::Text> txtTapToPlay;
    engine::Handle<engine::Text> txtAppVersion;

    engine::Tween m_SeqTextReady;
    engine::Tween m_SeqTextTouched;
};
