/*
 * Adds a list of building panels and a heading to the ordinary hint balloon. `ShowBuildingInfo`
 * fills the rows and then leaves the text, the placing and the closing to `ShowHint`. The heading
 * is the same for every industry, so it is set on a language change and not at each showing.
 */
#include "screens/map/BuildingHintPopup.h"

#include "engine/scene/Fields.h"
#include "engine/widget/Text.h"
#include "rules/player/IndustryInfo.h"
#include "screens/map/MapBuildingPanel.h"

REGISTER_COMPONENT(BuildingHintPopup);

void BuildingHintPopup::Bind(engine::Fields& fields) {
    HintPopup::Bind(fields);
    BIND(lblUnlockedBuildings, pnlBuildBase);
}

void BuildingHintPopup::OnChangeLanguage(AppRes::Language) {
    lblUnlockedBuildings->SetText(AppRes::ToText(AppRes::Str::unlocked_buildinds));
}

void BuildingHintPopup::ShowBuildingInfo(UIView* parent, engine::Vec3 posWorld, const IndustryInfo& industry,
                                         const std::vector<MapBuildInfo>& buildInfos, engine::Callback<> onClose) {
    RebuildRows(pnlBuildBase, m_BuildingPanelList, buildInfos,
                [](MapBuildingPanel& panel, const MapBuildInfo& info) { panel.SetMapBuilding(info); });
    ShowHint(parent, posWorld, FormatNameAndInfo(industry.m_industry.name_key, industry.m_industry.info_key),
             std::move(onClose));
}
