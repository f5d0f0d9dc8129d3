/*
 * Adds an image's fill to the counted number, with a tween of its own beside the text's.
 */
#include "ui/panels/GaugePanel.h"

#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"

REGISTER_COMPONENT(GaugePanel);

void GaugePanel::Bind(engine::Fields& fields) {
    CountingPanel::Bind(fields);
    BIND_OPTIONAL(imgGauge);
}

void GaugePanel::SetValue(int value, bool isQuick) {
    CountingPanel::SetValue(value, isQuick);
    m_Fill.Kill();
    // Without a maximum there is no share to show, so the fill stays where it was.
    if (gaugeMax() <= 0 || !imgGauge)
        return;
    // The base call has already clamped the value, so this lies between 0 and 1: 30 of 120 gives
    // 0.25. The casts avoid an integer division.
    const float target = float(gaugeValue()) / float(gaugeMax());
    if (isQuick)
        imgGauge->SetFillAmount(target);
    else
        m_Fill = engine::tween::Fill(*imgGauge, target, TimeCountDisp).SetEase(engine::Ease::OutExpo).OnRealTime();
}

void GaugePanel::SetFillText(float fill, std::string text) {
    ShowText(std::move(text));
    // A fill still running would overwrite the amount set below.
    m_Fill.Kill();
    if (imgGauge)
        imgGauge->SetFillAmount(fill);
}
