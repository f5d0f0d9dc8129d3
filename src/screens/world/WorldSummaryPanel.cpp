/*
 * Fills the part of a row that tells of a played world, and starts its thumbnail last. The record
 * is kept, because the passed days are formatted into text here and have to be formatted again
 * when the language changes, while the name is set by its key.
 */
#include "screens/world/WorldSummaryPanel.h"

#include "app/AppDef.h"
#include "app/TimeUtil.h"
#include "data/player/DBTWorld.h"
#include "engine/scene/Fields.h"

void WorldSummaryPanel::Bind(engine::Fields& fields) {
    WorldThumbnailPanel::Bind(fields);
    BIND(lblSlotNo, lblName, pnlDetails, lblPassDay, lblLastTime, pnlPeople, btnInfo);
}

void WorldSummaryPanel::OnChangeLanguage(AppRes::Language) {
    // A vacant row has no record to format.
    if (m_WorldRecordInfo)
        ShowPassDay();
}

void WorldSummaryPanel::ShowSummary(const WorldRecordInfo& info, engine::Callback<> onShowInfo) {
    // Stored first, since ShowPassDay reads the member and not the argument.
    m_WorldRecordInfo = info;
    const DBTWorldRecord& record = info.t_world_record;
    ShowSlotNo(info.slotNo);
    lblName->SetKey(info.m_world.name_key);
    ShowPassDay();
    lblLastTime->SetText(TimeUtil::UtToDt(record.last_ut).ToString(AppDef::FormatYmdHm));
    pnlPeople->label()->SetText(FormatText(AppDef::FormatNumber, record.people));
    btnInfo->onClick.Add(this, [onShowInfo] { onShowInfo(); });
    CreateThumbnail(record.world_id, record.seed);
}

void WorldSummaryPanel::ShowVacancy(int slotNo) {
    ShowSlotNo(slotNo);
    lblName->SetText("");
    btnInfo->SetIsVisible(false);
    pnlDetails->SetActive(false);
}

void WorldSummaryPanel::ShowSlotNo(int slotNo) {
    // A number of 0 or below stands for no slot, and hides the label.
    lblSlotNo->GetObject().SetActive(slotNo > 0);
    lblSlotNo->SetText(FormatText(AppDef::FormatSaveSlot, slotNo));
}

void WorldSummaryPanel::ShowPassDay() {
    lblPassDay->SetText(DBTWorld::FormatPassDay(m_WorldRecordInfo->t_world_record.pass_time, LimitPassDay));
}
