#pragma once

#include "screens/map/MapBuildingFace.h"
#include "ui/base/UISoundButton.h"

/// A building or the road, offered for building or scrapping. One that cannot be paid is disabled; a locked one looks
/// closed and still clicks.
class MapBuildingButton : public UISoundButton, public MapBuildingFace {
public:
    void Bind(engine::Fields& fields) override;
    void SetMapBuilding(const MapBuildInfo& info, int64_t gold, bool isScrap);
};
