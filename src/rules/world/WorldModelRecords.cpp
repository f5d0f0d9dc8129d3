/*
 * Keeps the history of played worlds and the save slots that point at them. A slot row holds just
 * a slot number and a world_uid, and that uid leads to the DBTWorldRecord, whose world_id leads to
 * the master data. GetPrepareWorldRecord brings a record up to date without saving it, so its
 * callers finish their own fields and then upsert.
 */
#include "app/AppTime.h"
#include "app/Saturate.h"
#include "data/DBModel.h"
#include "data/player/DBTSaveSlot.h"
#include "rules/Lookup.h"
#include "rules/world/WorldModel.h"

#include <algorithm>
#include <functional>

namespace {

DBTWorldRecordCache& Records() {
    return DBModel::Instance().dbTWorldRecordCache();
}

DBTSaveSlotCache& Slots() {
    return DBModel::Instance().dbTSaveSlotCache();
}

// A row counts as used when it has both a slot number and a world, and the result is in slot
// order.
std::vector<DBTSaveSlot> GetUsedSlots() {
    const auto isUsed = [](const DBTSaveSlot& slot) { return slot.slot_no > 0 && slot.world_uid > 0; };
    return OrderBy(Where(Slots().Records(), isUsed), &DBTSaveSlot::slot_no);
}

} // namespace

DBTWorldRecord WorldModel::GetPrepareWorldRecord(const DBTWorld& world) const {
    DBTWorldRecord record = Records().Find(world.world_uid).value_or(DBTWorldRecord::CreateByWorld(world));
    record.SetParamFromWorld(world);
    record.last_ut = AppTime::UnixTime();
    return record;
}

void WorldModel::SetupWorldRecord(const DBTWorld& world) {
    DBTWorldRecord record = GetPrepareWorldRecord(world);
    // Unlocked areas are counted afresh from the world here, whereas UnlockMap adds one at a time.
    // The count needs record.area_count, so the record is prepared first.
    record.area_unlocks = world.CountUnlockedArea(record.area_count);
    record.hive_count = static_cast<int>(
        std::ranges::count_if(world.maps, [](const DBTMap& map) { return map.IsExist() && map.IsEnemyHive(); }));
    Records().Upsert(record);
}

// Worlds held in slots come first, in slot order, followed by the others from the latest played to
// the oldest. A limit of 0 or less means no limit.
std::vector<WorldRecordInfo> WorldModel::GetWorldRecords(int limit) const {
    std::vector<WorldRecordInfo> infos;
    for (const WorldSlotInfo& slot : GetWorldSlotInfos())
        infos.push_back(slot.ToWorldRecordInfo());

    std::vector<DBTWorldRecord> records = Records().Records();
    std::ranges::stable_sort(records, std::greater(), &DBTWorldRecord::last_ut);
    // The SlotCount extra rows make up for records passed over below because a slot already lists
    // them. Taking the smaller size keeps resize from adding blank records.
    if (limit > 0)
        records.resize(std::min(records.size(), static_cast<size_t>(limit) + DBTSaveSlot::SlotCount));

    const auto slotOfWorld = ToKeyValue(GetUsedSlots(), &DBTSaveSlot::world_uid);
    for (const DBTWorldRecord& record : records) {
        if (limit > 0 && std::ssize(infos) >= limit)
            break;
        if (const auto master = GetMasterWorld(record.world_id); master && !slotOfWorld.contains(record.world_uid))
            infos.push_back({record, *master});
    }
    return infos;
}

int WorldModel::CountWorldRecords(int limit) const {
    return limit > 0 ? std::min(Records().RecordCount(), limit) : Records().RecordCount();
}

std::vector<WorldSlotInfo> WorldModel::GetWorldSlotInfos() const {
    std::vector<WorldSlotInfo> infos;
    for (const DBTSaveSlot& slot : GetUsedSlots()) {
        const auto record = Records().Find(slot.world_uid);
        // A slot whose record or master world cannot be found is left out of the list.
        if (const auto master = record ? GetMasterWorld(record->world_id) : std::nullopt)
            infos.push_back({slot, *record, *master, m_DBTWorld && m_DBTWorld->world_uid == slot.world_uid});
    }
    return infos;
}

int WorldModel::GetCurrentWorldSaveSlot() const {
    const auto slots = Where(Slots().Records(), [&](const DBTSaveSlot& slot) {
        return m_DBTWorld && slot.world_uid == m_DBTWorld->world_uid;
    });
    // A slot number is returned for exactly one match; no world, no slot or several slots give 0.
    return slots.size() == 1 ? slots.front().slot_no : 0;
}

int WorldModel::CountWorldSlot() const {
    return Slots().RecordCount();
}

void WorldModel::UpsertWorldSlot(int slotNo) {
    if (m_DBTWorld)
        Slots().Upsert({slotNo, m_DBTWorld->world_uid});
}

void WorldModel::RemoveWorldSlot(int slotNo) {
    // Just the slot row goes. The world's record stays, and GetWorldRecords can then list it among
    // the worlds without a slot.
    Slots().Delete({.slot_no = slotNo});
}

void WorldModel::AddMaterialCount(int count) {
    if (!m_DBTWorld)
        return;
    m_DBTWorld->obtain_material = SaturateAdd(m_DBTWorld->obtain_material, count);
    StoreWorld();
}

void WorldModel::AddInvestCount(int count) {
    if (!m_DBTWorld)
        return;
    m_DBTWorld->count_invest = SaturateAdd(m_DBTWorld->count_invest, count);
    StoreWorld();
}

void WorldModel::SetDailyQuestAchieved(bool isAchieved) {
    // Kept as 1 or 0, and set before the upsert so that the new value is in place when it runs.
    if (m_DBTWorld)
        m_DBTWorld->achieved_daily = isAchieved ? 1 : 0;
    UpsertCurrentWorld();
}

void WorldModel::SetWeeklyQuestAchieved(bool isAchieved) {
    if (m_DBTWorld)
        m_DBTWorld->achieved_weekly = isAchieved ? 1 : 0;
    UpsertCurrentWorld();
}
