/*
 * Runs the cycle in which buildings offer materials to collect. Buildings without a pop wait as
 * copies in m_BuildPopBuff, and next_pop_time in the world says when the next one is due.
 * PickupBuildPop takes one from the buffer, writes its material into the world and schedules the
 * next, and ObtainBuildPop later hands that material to the caller. Changes to the buffer and to
 * the time go together, since an empty buffer means a time of 0.
 */
#include "app/Saturate.h"
#include "app/XORandom.h"
#include "data/DBModel.h"
#include "data/master/DBMBuildDrop.h"
#include "rules/Lookup.h"
#include "rules/player/MaterialModel.h"
#include "rules/player/UserModel.h"
#include "rules/world/WorldModel.h"

#include <algorithm>
#include <functional>

namespace {

// In world seconds.
constexpr int TimeMarginNextDay = 5;
constexpr int NextPopTimeMin = 5;
constexpr int NextPopTimeMax = 15;

std::vector<DBMBuildDrop> GetDropRows(const DBTBuild& building) {
    return DBModel::Instance().dbMBuildDropCache().FindByBuildId(building.build_id);
}

std::optional<DropMaterialInfo> MakeDrop(int materialId, int count) {
    const auto material = MaterialModel::Instance().GetMasterMaterial(materialId);
    if (!material)
        return std::nullopt;
    return DropMaterialInfo{*material, count};
}

// The extra is a random percentage of the base count, rounded down: a count of 10 with 55 percent
// extra gives 10 + 5 = 15. The sum is done in 64 bits and narrowed at the end.
std::optional<DropMaterialInfo> RollDrop(const DBMBuildDrop& row, int userLv, int maxLv) {
    const int64_t count = row.GetDrop(userLv, maxLv);
    const int extraPercent = XORandom::RandRange(0, row.drop_ex_rate);
    return MakeDrop(row.material_id, Saturate(count + count * extraPercent / 100));
}

} // namespace

std::optional<DropMaterialInfo> WorldModel::PickupBuildDrop(const DBTBuild& building, int userLv, int maxLv) const {
    const auto map = GetMap(building.no);
    if (!map)
        return std::nullopt;
    const std::vector<DBMBuildDrop> rows = GetDropRows(building);
    // Rows are taken by reference because the last one is recognised by its address below; a copy
    // would not match.
    for (const DBMBuildDrop& row : rows) {
        if (row.limit_lv > map->enemy_lv)
            continue;
        // Each row gets its own roll. The last row passes whatever the roll, so a building yields
        // nothing only if the level limit or an unknown material rules its rows out.
        if (XORandom::RandRange(0, 100) > row.drop_rate && &row != &rows.back())
            continue;
        if (auto drop = RollDrop(row, userLv, maxLv))
            return drop;
    }
    return std::nullopt;
}

// Keeps the material the building already has and rolls just the amount again, without looking at
// the drop rate or level limit.
std::optional<DropMaterialInfo> WorldModel::GetBuildDropSamePop(const DBTBuild& building, int userLv, int maxLv) const {
    const std::vector<DBMBuildDrop> rows = GetDropRows(building);
    const auto row = std::ranges::find(rows, building.material_id, &DBMBuildDrop::material_id);
    return GetMap(building.no) && row != rows.end() ? RollDrop(*row, userLv, maxLv) : std::nullopt;
}

void WorldModel::SetupBuildPops() {
    m_BuildPopBuff = Where(m_DBTWorld->buildings, std::not_fn(&DBTBuild::IsPoppedUp));
    ScheduleBuildPop();
}

void WorldModel::RefreshBuildPops() {
    if (!m_DBTWorld)
        return;
    // Pops are cleared before the buffer is filled, because SetupBuildPops leaves out buildings
    // that have popped up.
    for (DBTBuild& building : m_DBTWorld->buildings)
        building.ClearPop();
    SetupBuildPops();
}

void WorldModel::SetBuildPop(const DBTBuild& building) {
    // Dropping an older entry first keeps the map from being in the buffer twice, which would
    // double its chance of being picked.
    RemoveBuildPops(building.no);
    m_BuildPopBuff.push_back(building);
    SetNextPopTime();
}

void WorldModel::RemoveBuildPops(int mapNo) {
    std::erase_if(m_BuildPopBuff, [&](const DBTBuild& building) { return building.no == mapNo; });
}

void WorldModel::ScheduleBuildPop() {
    if (m_BuildPopBuff.empty())
        m_DBTWorld->next_pop_time = 0;
    else
        SetNextPopTime();
}

void WorldModel::SetNextPopTime() {
    if (m_DBTWorld->IsSetBuildPopTime())
        return;
    // The pop must fall before the day ends, with a margin. With 12 seconds left, a roll of 10 is
    // cut to 12 - 5 = 7; with 4 left the result is -1 and no time is set.
    const int64_t delay = std::min<int64_t>(XORandom::RandRange(NextPopTimeMin, NextPopTimeMax),
                                            m_DBTWorld->RestNextDayTime() - TimeMarginNextDay);
    if (delay > 0)
        m_DBTWorld->next_pop_time = m_DBTWorld->pass_time + delay;
}

std::optional<DBTBuild> WorldModel::PickupBuildPop() {
    if (!m_DBTWorld || m_BuildPopBuff.empty())
        return std::nullopt;
    DBTBuild building = m_BuildPopBuff[XORandom::RandRange(0, static_cast<int>(m_BuildPopBuff.size()))];
    const UserModel& user = UserModel::Instance();
    const auto drop = PickupBuildDrop(building, user.GetUser().lv, user.GetMaxLevel());
    if (!drop)
        return std::nullopt;

    // The building leaves the buffer once a drop is certain; the early returns above leave it
    // waiting.
    RemoveBuildPops(building.no);
    building.material_id = drop->m_material.material_id;
    building.drop_count = 1;
    m_DBTWorld->SetBuild(building);
    ScheduleBuildPop();
    return building;
}

std::optional<DropMaterialInfo> WorldModel::ObtainBuildPop(int mapNo) {
    if (!m_DBTWorld)
        return std::nullopt;
    // Time moves on first and the building is read afterwards, so the drop reflects the world
    // after the skip.
    SkipTime(SkipTimeObtainPop, TimeMarginNextDay);
    auto building = m_DBTWorld->GetBuild(mapNo);
    auto drop = building ? MakeDrop(building->material_id, building->drop_count) : std::nullopt;
    if (drop) {
        building->SetObtainedPop();
        m_DBTWorld->SetBuild(*building);
    }
    return drop;
}

std::optional<DropMaterialInfo> WorldModel::GetBuildPopInfo(int mapNo) const {
    const auto building = m_DBTWorld ? m_DBTWorld->GetBuild(mapNo) : std::nullopt;
    return building ? GetBuildPopInfo(*building) : std::nullopt;
}

std::optional<DropMaterialInfo> WorldModel::GetBuildPopInfo(const DBTBuild& building) {
    return building.IsPopNow() ? MakeDrop(building.material_id, building.drop_count) : std::nullopt;
}
