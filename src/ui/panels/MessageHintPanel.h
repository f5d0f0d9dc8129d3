#pragma once

#include "ui/base/UISoundButton.h"
#include "ui/panels/MessageIconPanel.h"

/// A message with a small hint button.
class MessageHintPanel : public MessageIconPanel {
public:
    void Bind(engine::Fields& fields) override;

    void SetHintButtonVisible(bool isVisible);

    /// Receives the hint button's world position.
    engine::Callback<engine::Vec3> onClickHint;

protected:
    void OnFirstActive() override;

private:
    engine::Handle<UISoundButton> btnHint;
};
