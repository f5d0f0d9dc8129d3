/*
 * Drives an optional gauge from the hold hooks of UIClickable: shown as a hold is prepared, filled
 * at each wait step, and hidden when the hold ends.
 */
#include "ui/base/KeepdownButton.h"

#include "app/TimeEvent.h"
#include "engine/scene/Fields.h"
#include "ui/panels/FillGaugePanel.h"

REGISTER_COMPONENT(KeepdownButton);

void KeepdownButton::Bind(engine::Fields& fields) {
    UISoundButton::Bind(fields);
    BIND_OPTIONAL(pnlKeepdownGauge);
}

void KeepdownButton::OnFirstActive() {
    UISoundButton::OnFirstActive();
    ShowGauge(false);
}

void KeepdownButton::OnKeepDownWait(float progress) {
    if (pnlKeepdownGauge)
        pnlKeepdownGauge->SetFillAmount(progress);
}

void KeepdownButton::OnKeepDownStart() {
    // A full gauge lingers for the hold time again before it is hidden under a hold that goes on.
    TimeEvent::DelayCall(TimeKeepDown(), {this, [this] {
                                              if (IsKeepDown())
                                                  ShowGauge(false);
                                          }});
}

void KeepdownButton::ShowGauge(bool visible) {
    if (pnlKeepdownGauge)
        pnlKeepdownGauge->SetIsVisible(visible);
}
