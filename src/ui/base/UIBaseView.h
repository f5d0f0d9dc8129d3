#pragma once

#include "ui/base/ILocale.h"
#include "ui/base/UIView.h"

/// Base of the views that fill the screen.
class UIBaseView : public UIView, public ILocale {
public:
    static constexpr float TimeFadeView = 0.4f;

    void OnChangeLanguage(AppRes::Language) override {}
};
