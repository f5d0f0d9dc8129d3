/*
 * Counts liberations and derives from them which worlds are open. Scores belong to a world's
 * master, so all worlds generated from one master share a count. The open worlds are kept in
 * m_UnlockedWorldKeyValue, a snapshot that only SetupUnlockedWorld renews here; it must run again
 * after a liberation or a new title before the lookups show the change.
 */
#include "app/AppRes.h"
#include "app/AppText.h"
#include "app/Saturate.h"
#include "data/DBModel.h"
#include "rules/Lookup.h"
#include "rules/progress/TitleModel.h"
#include "rules/world/WorldModel.h"

#include <algorithm>

bool WorldModel::IsFinished() const {
    // The answer comes from the stored record, so a world without one is not finished.
    const auto record =
        m_DBTWorld ? DBModel::Instance().dbTWorldRecordCache().Find(m_DBTWorld->world_uid) : std::nullopt;
    return record && record->IsFinished();
}

bool WorldModel::LiberateWorld() {
    if (!m_DBTWorld)
        return false;
    DBTWorldScore score = GetPreparedWorldScore(m_DBTWorld->world_id);
    // Must be read before the count goes up.
    const bool isFirst = score.count_achieve == 0;
    score.count_achieve = SaturateAdd(score.count_achieve, 1);
    DBModel::Instance().dbTWorldScoreCache().Upsert(score);
    return isFirst;
}

DBTWorldScore WorldModel::GetPreparedWorldScore(int worldId) const {
    // A fresh score stays out of the table until it is upserted, as LiberateWorld does.
    return DBModel::Instance().dbTWorldScoreCache().Find(worldId).value_or(DBTWorldScore::CreateById(worldId));
}

bool WorldModel::IsExistClearedWorld() const {
    return !GetClearedWorldCountKeyValue().empty();
}

std::map<int, int> WorldModel::GetClearedWorldCountKeyValue() const {
    std::map<int, int> counts;
    for (const DBTWorldScore& score : DBModel::Instance().dbTWorldScoreCache().Records()) {
        // Scores of 0 are left out, so being in the map means being liberated; GetUnlockedWorlds
        // relies on that.
        if (score.count_achieve > 0)
            counts[score.world_id] = score.count_achieve;
    }
    return counts;
}

std::vector<DBMWorld> WorldModel::GetUnlockWorldByLiberate(int worldId) {
    // Titles are not looked at, so a world listed here may still be locked by its unlock_title.
    return OrderBy(Where(GetMasterWorlds(), [&](const DBMWorld& world) { return world.unlock_world == worldId; }),
                   &DBMWorld::world_id);
}

std::vector<DBMWorld> WorldModel::GetUnlockedWorlds(const std::map<int, DBTTitle>& titles) const {
    const std::map<int, int> liberated = GetClearedWorldCountKeyValue();
    std::vector<DBMWorld> worlds = Where(GetMasterWorlds(), [&](const DBMWorld& world) {
        // 0 means no condition, and both conditions must hold.
        return (world.unlock_world == 0 || liberated.contains(world.unlock_world)) &&
               (world.unlock_title == 0 || titles.contains(world.unlock_title));
    });
    std::ranges::reverse(worlds);
    return worlds;
}

std::vector<DBMWorld> WorldModel::SetupUnlockedWorld() {
    std::vector<DBMWorld> worlds = GetUnlockedWorlds(TitleModel::Instance().GetEaenedTitles());
    m_UnlockedWorldKeyValue = ToKeyValue(worlds, &DBMWorld::world_id);
    return worlds;
}

std::vector<DBMWorld> WorldModel::GetUnlockedWorlds() const {
    std::vector<DBMWorld> worlds;
    // The order is by world id here, unlike the list that SetupUnlockedWorld returns.
    for (const auto& [id, world] : m_UnlockedWorldKeyValue)
        worlds.push_back(world);
    return worlds;
}

std::string WorldModel::GetUnlockedWorldName(int worldId) const {
    const auto world = FindValue(m_UnlockedWorldKeyValue, worldId);
    // A locked world gets the same text as one that does not exist.
    return world ? AppText::GetStr(world->name_key) : AppRes::ToText(AppRes::Str::unknown);
}
