#pragma once

#include "engine/widget/Text.h"
#include "ui/base/UIPanel.h"

/// One line of the player's state, such as the gold.
class UserStatePanel : public UIAlphaPanel {
public:
    void Bind(engine::Fields& fields) override;
    void SetState(std::string text);

private:
    engine::Handle<engine::Text> txtState;
};
