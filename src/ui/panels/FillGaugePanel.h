/*
 * Gives access to the fill of a single optional image.
 */
#pragma once

#include "engine/widget/Image.h"
#include "ui/base/UIPanel.h"

/// A bare gauge.
class FillGaugePanel : public UIPanel {
public:
    void Bind(engine::Fields& fields) override;

    // Without an image this is 0 even after SetFillAmount, since the panel keeps no amount itself.
    float FillAmount() const { return imgFillGauge ? imgFillGauge->FillAmount() : 0; }
    void SetFillAmount(float amount);

private:
    engine::Handle<engine::Image> imgFillGauge;
};
