/*
 * Shows a building's name, cost and needs without any click handling; the shared face always gets
 * the building cost and lists the materials.
 */
#include "screens/map/MapBuildingPanel.h"

#include "app/AppText.h"
#include "engine/scene/Fields.h"
#include "engine/widget/Text.h"

REGISTER_COMPONENT(MapBuildingPanel);

void MapBuildingPanel::Bind(engine::Fields& fields) {
    BIND(lblCaption);
    BindFace(fields);
}

void MapBuildingPanel::SetMapBuilding(const MapBuildInfo& info) {
    ShowFace(GetObject(), info, info.m_build.cost, true);
    lblCaption->SetText(AppText::GetStr(info.m_build.name_key));
}
