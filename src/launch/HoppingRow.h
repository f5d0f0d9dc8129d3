#pragma once

#include "engine/scene/Component.h"

/// Shows that the game is at work: its children hop one after another, on real time.
class HoppingRow : public engine::Component {
private:
    void OnUpdate() override;
};
