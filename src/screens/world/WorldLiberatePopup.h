#pragma once

#include "ui/base/UIBasePopup.h"
#include "ui/base/UISoundButton.h"
#include "ui/panels/HintPanel.h"

class FireworkEffect;

/// Celebrates a liberation with fireworks, and tells what it has unlocked. It cannot be closed for the first seconds.
class WorldLiberatePopup : public UIBasePopup {
public:
    static constexpr int CountFireworks = 10;
    static constexpr float DemoTime = 3.0f;

    void Bind(engine::Fields& fields) override;

    /// `unlockKeys` are the text keys of what has been unlocked.
    void ShowDemo(UIView* parent, const std::vector<std::string>& unlockKeys, OnViewEvent onClose);

protected:
    void OnFirstActive() override;

private:
    engine::Routine LaunchFireworks(float interval);
    engine::Routine OfferDone();

    engine::Handle<HintPanel> pnlMessage;
    engine::Handle<UISoundButton> btnDone;
    engine::Handle<FireworkEffect> fireworkBase;
    RowList<FireworkEffect> m_Fireworks;
    engine::RoutineHandle m_Launching;
    engine::RoutineHandle m_Waiting;
};
