/*
 * Shows one world's record by passing the common figures to the base popup and filling two labels
 * of its own, and then opens as a modal.
 */
#include "screens/world/WorldDetailPopup.h"

#include "app/AppDef.h"
#include "app/TimeUtil.h"
#include "engine/scene/Fields.h"
#include "rules/world/WorldRecordInfo.h"

REGISTER_COMPONENT(WorldDetailPopup);

void WorldDetailPopup::Bind(engine::Fields& fields) {
    WorldFiguresPopup::Bind(fields);
    BIND(pnlDestroyHive, pnlLastTime);
}

void WorldDetailPopup::ShowWorldRecordDetail(UIView* parent, const WorldRecordInfo& info, OnViewEvent onClose) {
    const DBTWorldRecord& record = info.t_world_record;
    // The name comes from the world's master data, the figures from the player's record;
    // `explored` is a percentage.
    ShowFigures({.nameKey = info.m_world.name_key,
                 .passTime = record.pass_time,
                 .people = record.people,
                 .explored = record.UnlockAreaPercent(),
                 .buildings = record.building_count});
    pnlDestroyHive->label()->SetText(FormatText(AppDef::FormatNumber, record.hive_unlocks));
    pnlLastTime->label()->SetText(TimeUtil::UtToDt(record.last_ut).ToString(AppDef::FormatYmdHm));
    ShowModal(parent, std::move(onClose));
}
