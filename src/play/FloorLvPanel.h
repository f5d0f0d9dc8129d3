#pragma once

#include "screens/banner/FlowMessagePanel.h"

/// The banner that announces a floor of the tower.
class FloorLvPanel : public FlowMessagePanel {
public:
    static constexpr const char* FormatFloorLv = "Lv.{0}";

    void ShowFloorLv(int towerLv, engine::Callback<> onComplete);
};
