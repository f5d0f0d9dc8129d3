#pragma once

#include "rules/world/MapBuildInfo.h"
#include "ui/base/Rows.h"

namespace engine {
class Fields;
class Image;
} // namespace engine
class CaptionLabelPanel;
class IconPanel;

/// What a building's button and its panel have in common: the model, and either the lock or the cost and the needs.
class MapBuildingFace {
public:
    const std::optional<MapBuildInfo>& BuildInfo() const { return m_BuildInfo; }

protected:
    ~MapBuildingFace() = default;

    void BindFace(engine::Fields& fields);
    /// The model goes behind the other children of `card`; a building without one shows the rest.
    void ShowFace(engine::Object& card, const MapBuildInfo& info, int cost, bool showsNeeds);

    engine::Handle<CaptionLabelPanel> pnlCost;

private:
    engine::Handle<engine::Image> imgLock;
    engine::Handle<IconPanel> pnlMaterialBase;
    RowList<IconPanel> m_MaterialPanelList;
    engine::Handle<engine::Object> m_Model;
    std::optional<MapBuildInfo> m_BuildInfo;
};
