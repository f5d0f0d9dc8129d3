/*
 * Binds one optional image and passes the fill amount on to it; without the image nothing happens.
 */
#include "ui/panels/FillGaugePanel.h"

#include "engine/scene/Fields.h"

REGISTER_COMPONENT(FillGaugePanel);

void FillGaugePanel::Bind(engine::Fields& fields) {
    BIND_OPTIONAL(imgFillGauge);
}

void FillGaugePanel::SetFillAmount(float amount) {
    if (imgFillGauge)
        imgFillGauge->SetFillAmount(amount);
}
