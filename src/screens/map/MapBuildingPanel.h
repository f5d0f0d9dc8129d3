#pragma once

#include "screens/map/MapBuildingFace.h"
#include "ui/base/UIPanel.h"

namespace engine {
class Text;
}

/// A building with its cost and needs, only to be looked at.
class MapBuildingPanel : public UIPanel, public MapBuildingFace {
public:
    void Bind(engine::Fields& fields) override;
    void SetMapBuilding(const MapBuildInfo& info);

private:
    engine::Handle<engine::Text> lblCaption;
};
