#include "launch/LogoSplashPanel.h"

#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"

REGISTER_COMPONENT(LogoSplashPanel);

void LogoSplashPanel::Bind(engine::Fields& fields) {
    UIAlphaPanel::Bind(fields);
    BIND(imgMakerLogo, m_Covered);
}

void LogoSplashPanel::StartAnimation(engine::Callback<> onComplete) {
    const auto fade = [](auto& target, float alpha) {
        return engine::tween::Fade(target, alpha, TweenFadeDuration).SetEase(engine::Ease::Linear);
    };
    Show();
    imgMakerLogo->SetAlpha(TweenMinAlpha);
    engine::tween::Sequence(this)
        .AppendInterval(TweenFadeDuration)
        .Append(fade(*imgMakerLogo, TweenMaxAlpha))
        .AppendInterval(TweenShowLogoDuration)
        .Append(fade(*imgMakerLogo, TweenMinAlpha))
        .AppendCallback([this] {
            for (const engine::Handle<engine::Object>& object : m_Covered)
                object->SetActive(true);
        })
        .Append(fade(*this, TweenMinAlpha))
        .OnComplete([this, onComplete] {
            onComplete();
            Hide();
        });
}
