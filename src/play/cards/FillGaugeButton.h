#pragma once

#include "ui/base/UISoundButton.h"

/// A button that reacts only while its gauge is empty.
class FillGaugeButton : public UISoundButton {
public:
    void Bind(engine::Fields& fields) override;

    float fillAmount() const;
    void SetFillAmount(float amount);

    bool CanReaction() const override { return UISoundButton::CanReaction() && fillAmount() <= 0; }

private:
    engine::Handle<engine::Image> imgFill;
};
