#pragma once

#include "screens/hint/HintPopup.h"

class MapBuildingPanel;
struct IndustryInfo;
struct MapBuildInfo;

/// A balloon that describes an industry and lists the map buildings it unlocks.
class BuildingHintPopup : public HintPopup {
public:
    void Bind(engine::Fields& fields) override;
    void OnChangeLanguage(AppRes::Language language) override;
    void ShowBuildingInfo(UIView* parent, engine::Vec3 posWorld, const IndustryInfo& industry,
                          const std::vector<MapBuildInfo>& buildInfos, engine::Callback<> onClose = {});

private:
    engine::Handle<engine::Text> lblUnlockedBuildings;
    engine::Handle<MapBuildingPanel> pnlBuildBase;
    RowList<MapBuildingPanel> m_BuildingPanelList;
};
