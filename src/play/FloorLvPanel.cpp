/*
 * Builds the level text for a tower floor and passes it, with the completion callback, to the
 * inherited banner.
 */
#include "play/FloorLvPanel.h"

#include "app/FormatText.h"
#include "engine/scene/ComponentType.h"

REGISTER_COMPONENT(FloorLvPanel);

void FloorLvPanel::ShowFloorLv(int towerLv, engine::Callback<> onComplete) {
    ShowFlowMessage(FormatText(FormatFloorLv, towerLv), std::move(onComplete));
}
