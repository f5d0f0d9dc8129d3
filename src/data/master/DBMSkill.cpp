/*
 * Groups skills by pool when the table is imported, sorted by id, for FindByKind to read.
 */
#include "data/master/DBMSkill.h"

std::vector<DBMSkill> DBMSkillCache::FindByKind(DBMSkill::SkillKind kind) const {
    return m_KVKindSkills.Find(static_cast<int>(kind));
}

void DBMSkillCache::OnAfterImport() {
    m_KVKindSkills.Build(Records(), &DBMSkill::skill_kind, [](const DBMSkill& row) { return row.skill_id; });
}
