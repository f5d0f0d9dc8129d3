/*
 * Hooks a gauge into the hold steps of the clickable base, with one private helper to show or hide
 * it.
 */
#pragma once

#include "ui/base/UISoundButton.h"

class FillGaugePanel;

/// Shows a gauge that fills while the button is held.
class KeepdownButton : public UISoundButton {
public:
    void Bind(engine::Fields& fields) override;

protected:
    void OnFirstActive() override;
    // The press sets the flag before it starts the routine that calls this.
    void OnKeepDownPrepare() override { ShowGauge(IsKeepDown()); }
    void OnKeepDownWait(float progress) override;
    void OnKeepDownStart() override;
    void OnKeepDownEnded() override { ShowGauge(false); }

private:
    void ShowGauge(bool visible);

    engine::Handle<FillGaugePanel> pnlKeepdownGauge;
};
