#pragma once

#include "engine/tween/Tween.h"
#include "engine/widget/Text.h"
#include "ui/base/UIPanel.h"

/// A number, optionally against a maximum, that counts to each new value on real time. A new value stops the count
/// before it; a quick one shows at once.
class CountingPanel : public UIAlphaPanel {
public:
    static constexpr float TimeCountDisp = 0.5f;

    void Bind(engine::Fields& fields) override;

    int gaugeValue() const { return m_GaugeNow; }
    /// Only stores it.
    void SetGaugeValue(int value) { m_GaugeNow = value; }
    /// There is none when it is 0 or less.
    int gaugeMax() const { return m_GaugeMax; }
    bool IsVisibleText() const { return txtValue && txtValue->GetObject().IsActive(); }
    void SetIsVisibleText(bool visible);

    virtual void SetValueMax(int value, int max, bool isQuick = false);
    /// With a maximum, the value is held between 0 and it.
    virtual void SetValue(int value, bool isQuick = false);
    void SetTextValue(int val, int valstop, bool isQuick = false);
    void SetTextValueMax(int val, int valstop, int max, bool isQuick = false);

protected:
    /// Stops the count, and shows this instead.
    void ShowText(std::string text);

private:
    void Count(int val, int valstop, bool isQuick, std::function<std::string(int64_t)> format);

    engine::Handle<engine::Text> txtValue;
    int m_GaugeNow = 0;
    int m_GaugeMax = 0;
    engine::Tween m_Count;
};
