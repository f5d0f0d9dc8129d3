#pragma once

#include "screens/world/WorldSummaryPanel.h"

/// A row of the record list. It is filled once.
class WorldRecordPanel : public WorldSummaryPanel {
public:
    void SetWorldRecordInfo(const WorldRecordInfo& info, engine::Callback<> onShowInfo);
};
