#pragma once

#include "engine/widget/Text.h"
#include "launch/LogoSplashPanel.h"
#include "ui/base/UIBaseView.h"

/// The title and the version, behind the splash. It takes no input.
class TitleView : public UIBaseView {
public:
    void Bind(engine::Fields& fields) override;

    OnViewEvent onCompleteSplash;

protected:
    void OnFirstActive() override;

private:
    engine::Handle<LogoSplashPanel> pnlLogoSplash;
    engine::Handle<engine::Text> txtAppVersion;
};
