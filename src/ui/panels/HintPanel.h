#pragma once

#include "engine/widget/Text.h"
#include "ui/base/UIPanel.h"

/// A message box that keeps its width and, starting from its authored height each time, grows until its message fits.
class HintPanel : public UIPanel {
public:
    void Bind(engine::Fields& fields) override;

    /// `offsetUI` shifts the pictures of an emoji label.
    void SetHintMessage(std::string msg, engine::Vec3 offsetUI = engine::Vec3(0));

private:
    engine::Handle<engine::Text> lblHint;
    std::optional<float> m_DefaultHeight;
};
