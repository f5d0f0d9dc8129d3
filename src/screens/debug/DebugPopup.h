#pragma once

#include "ui/base/UIBasePopup.h"
#include "ui/base/UISoundButton.h"

/// The frame of a developer screen. Nothing in the game opens it, and only its close button has an effect.
class DebugPopup : public UIBasePopup {
public:
    void Bind(engine::Fields& fields) override;

protected:
    void OnFirstActive() override;

private:
    engine::Handle<UISoundButton> btnClose;
};
