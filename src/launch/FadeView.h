#pragma once

#include "ui/base/UIView.h"

namespace engine {
class Image;
}

/// Covers the screen, and all input, along a quarter sine.
class FadeView : public UIView {
public:
    void Bind(engine::Fields& fields) override;

    /// 1 covers the screen.
    void SetFade(float fade);
    void FullCloseFade() { SetFade(1); }
    void FullOpenFade() { SetFade(0); }

protected:
    void OnShowTransition(float t) override { SetFade(1 - std::sin(t * SLerpRad)); }
    void OnHideTransition(float t) override { SetFade(std::sin(t * SLerpRad)); }

private:
    static constexpr float SLerpRad = 1.5707964f;

    engine::Handle<engine::Image> imgBackground;
};
