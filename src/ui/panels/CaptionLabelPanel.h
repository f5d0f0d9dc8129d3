#pragma once

#include "engine/widget/Text.h"
#include "ui/base/UIPanel.h"

/// A caption with a value; screens write both.
class CaptionLabelPanel : public UIPanel {
public:
    void Bind(engine::Fields& fields) override;

    engine::Text* caption() const { return m_Caption; }
    engine::Text* label() const { return m_Label; }

private:
    engine::Handle<engine::Text> m_Caption;
    engine::Handle<engine::Text> m_Label;
};
