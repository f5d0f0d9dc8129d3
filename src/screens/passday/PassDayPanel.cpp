/*
 * Announces a world's day as a flow message, counted from one: zero passed days give "Day 1".
 */
#include "screens/passday/PassDayPanel.h"

#include "app/FormatText.h"
#include "engine/scene/ComponentType.h"
#include "rules/world/WorldInfo.h"

REGISTER_COMPONENT(PassDayPanel);

void PassDayPanel::ShowPassDay(const WorldInfo& worldInfo, engine::Callback<> onComplete) {
    ShowFlowMessage(FormatText(FormatDay, worldInfo.t_world.PassDays() + 1), std::move(onComplete));
}
