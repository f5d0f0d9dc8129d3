/*
 * Shows a building on a clickable button for either building or scrapping, on top of the face it
 * shares with `MapBuildingPanel`.
 */
#include "screens/map/MapBuildingButton.h"

#include "app/AppDef.h"
#include "app/AppText.h"
#include "engine/scene/Fields.h"
#include "screens/map/AmountColor.h"
#include "ui/panels/CaptionLabelPanel.h"

REGISTER_COMPONENT(MapBuildingButton);

void MapBuildingButton::Bind(engine::Fields& fields) {
    UISoundButton::Bind(fields);
    BindFace(fields);
}

void MapBuildingButton::SetMapBuilding(const MapBuildInfo& info, int64_t gold, bool isScrap) {
    const int cost = isScrap ? info.m_build.ScrapCost() : info.m_build.cost;
    const bool isAffordable = gold >= cost;
    ShowFace(GetObject(), info, cost, !isScrap);
    caption()->SetText(AppText::GetStr(info.m_build.name_key));
    ColorAmount(*pnlCost->label(), isAffordable);
    // A locked building stays clickable so that the tap can be answered. An unlocked one costing
    // 300 needs 300 gold, and for building all its materials as well; scrapping asks for gold
    // alone.
    SetIsInteractable(!info.isUnlocked || (isAffordable && (isScrap || info.isEnoughAll)));
    SetIsCloseFunction(!info.isUnlocked);
}
