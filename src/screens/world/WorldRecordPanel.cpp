/*
 * Hands the record on to the inherited summary, which fills the whole row.
 */
#include "screens/world/WorldRecordPanel.h"

#include "engine/scene/ComponentType.h"

REGISTER_COMPONENT(WorldRecordPanel);

void WorldRecordPanel::SetWorldRecordInfo(const WorldRecordInfo& info, engine::Callback<> onShowInfo) {
    ShowSummary(info, std::move(onShowInfo));
}
