#pragma once

#include "screens/banner/FlowMessagePanel.h"

struct WorldInfo;

/// The banner that announces a world's day.
class PassDayPanel : public FlowMessagePanel {
public:
    static constexpr const char* FormatDay = "Day {0}";

    void ShowPassDay(const WorldInfo& worldInfo, engine::Callback<> onComplete);
};
