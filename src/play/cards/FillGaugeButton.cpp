/*
 * Drives an optional fill image as the button's gauge: without one the gauge reads 0 and new
 * amounts are dropped, so the button counts as empty.
 */
#include "play/cards/FillGaugeButton.h"

#include "engine/scene/Fields.h"
#include "engine/widget/Image.h"

REGISTER_COMPONENT(FillGaugeButton);

void FillGaugeButton::Bind(engine::Fields& fields) {
    UISoundButton::Bind(fields);
    BIND_OPTIONAL(imgFill);
}

float FillGaugeButton::fillAmount() const {
    return imgFill ? imgFill->FillAmount() : 0;
}

void FillGaugeButton::SetFillAmount(float amount) {
    if (imgFill)
        imgFill->SetFillAmount(amount);
}
