#pragma once

#include "engine/widget/Image.h"
#include "ui/base/UIPanel.h"

/// Covers the title for three seconds with the maker's logo.
class LogoSplashPanel : public UIAlphaPanel {
public:
    static constexpr float TweenFadeDuration = 0.5f;
    static constexpr float TweenShowLogoDuration = 1;
    static constexpr float TweenMaxAlpha = 1;
    static constexpr float TweenMinAlpha = 0;

    void Bind(engine::Fields& fields) override;
    void StartAnimation(engine::Callback<> onComplete);

private:
    engine::Handle<engine::Image> imgMakerLogo;
    /// Inactive until the cover lifts, so that the first frame need not wait for their pictures.
    std::vector<engine::Handle<engine::Object>> m_Covered;
};
