#pragma once

#include "engine/widget/Image.h"
#include "ui/panels/CountingPanel.h"

/// A counting panel with a gauge that follows the value while there is a maximum.
class GaugePanel : public CountingPanel {
public:
    void Bind(engine::Fields& fields) override;

    void SetValue(int value, bool isQuick = false) override;
    /// Shows both at once, leaving the value and the maximum alone.
    void SetFillText(float fill, std::string text);

private:
    engine::Handle<engine::Image> imgGauge;
    engine::Tween m_Fill;
};
