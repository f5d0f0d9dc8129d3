#pragma once

#include "engine/core/Callback.h"
#include "ui/base/UIPanel.h"

#include <string>

namespace engine {
class Text;
}

/// A one-line banner that slides in from the right, holds, and slides out to the left, on real time.
class FlowMessagePanel : public UIAlphaPanel {
public:
    static constexpr float FadeTime = 0.5f;
    static constexpr float HoldTime = 2;
    static constexpr float OffsetFromX = 200;
    static constexpr float OffsetToX = -200;

    void Bind(engine::Fields& fields) override;

    /// `onComplete` runs once the banner has gone.
    void ShowFlowMessage(std::string text, engine::Callback<> onComplete);

private:
    engine::Handle<engine::Object> rtOffset;
    engine::Handle<engine::Text> lblMessage;
};
