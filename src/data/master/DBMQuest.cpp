/*
 * Groups quests by type when the table is imported. Within a type, daily quests precede weekly
 * ones, then lower ids come first.
 */
#include "data/master/DBMQuest.h"

std::vector<DBMQuest> DBMQuestCache::FindByQuestType(DBMQuest::QuestType questType) const {
    return m_KVQuestTypes.Find(static_cast<int>(questType));
}

void DBMQuestCache::OnAfterImport() {
    m_KVQuestTypes.Build(Records(), &DBMQuest::quest_type,
                         [](const DBMQuest& row) { return std::pair(row.quest_kind, row.quest_id); });
}
