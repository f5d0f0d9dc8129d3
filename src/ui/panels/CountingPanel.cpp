/*
 * Writes a number into a text, at once or by counting up or down to it. SetValue stores the new
 * value and picks the form with or without a maximum; both forms end in Count, which either starts
 * a tween or hands the final text to ShowText. One tween handle is shared, so at most one count
 * writes the text.
 */
#include "ui/panels/CountingPanel.h"

#include "app/FormatText.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"

REGISTER_COMPONENT(CountingPanel);

void CountingPanel::Bind(engine::Fields& fields) {
    BIND_OPTIONAL(txtValue);
}

void CountingPanel::SetIsVisibleText(bool visible) {
    if (txtValue)
        txtValue->GetObject().SetActive(visible);
}

void CountingPanel::SetValueMax(int value, int max, bool isQuick) {
    // The maximum goes first because SetValue clamps against it. SetValue is virtual, so an
    // override also sees the new maximum.
    m_GaugeMax = max;
    SetValue(value, isQuick);
}

void CountingPanel::SetValue(int value, bool isQuick) {
    // The target is stored at once, so gaugeValue() already gives it while the text is still
    // counting. With a maximum of 100, a value of 130 is stored as 100; without one it stays 130.
    // A count that interrupts another starts from the previous target, not from the number on
    // display.
    const int old = std::exchange(m_GaugeNow, m_GaugeMax > 0 ? std::clamp(value, 0, m_GaugeMax) : value);
    if (m_GaugeMax > 0)
        SetTextValueMax(old, m_GaugeNow, m_GaugeMax, isQuick);
    else
        SetTextValue(old, m_GaugeNow, isQuick);
}

void CountingPanel::SetTextValue(int val, int valstop, bool isQuick) {
    Count(val, valstop, isQuick, [](int64_t value) { return FormatText("{0:#,0}", value); });
}

void CountingPanel::SetTextValueMax(int val, int valstop, int max, bool isQuick) {
    Count(val, valstop, isQuick, [max](int64_t value) { return FormatText("{0:#,0} / {1:#,0}", value, max); });
}

void CountingPanel::Count(int val, int valstop, bool isQuick, std::function<std::string(int64_t)> format) {
    // Without a text there is nothing to animate, and ShowText still stops a running count.
    if (isQuick || !txtValue)
        return ShowText(format(valstop));
    // The earlier tween must end first, or both would write the text in turn.
    m_Count.Kill();
    const auto show = [this, format](int64_t value) { txtValue->SetText(format(value)); };
    m_Count = engine::tween::Integer(this, val, valstop, TimeCountDisp, show).OnRealTime();
}

void CountingPanel::ShowText(std::string text) {
    m_Count.Kill();
    if (txtValue)
        txtValue->SetText(std::move(text));
}
