/*
 * Groups talents by pool on import, and converts rows and type numbers to talents.
 */
#include "data/master/DBMTalent.h"

#include "data/TalentInfo.h"

TalentInfo DBMTalent::ToTalentInfo() const {
    // The 0 stands where equipment passes its material_id.
    return {talentType(), value, 0};
}

bool DBMTalent::IsTalentType(int type) {
    // 42 splits into 4 and 2 and passes; 43 fails on its form, 61 on its statistic.
    const int statistic = type / 10, form = type % 10;
    return statistic >= 1 && statistic <= 5 && (form == 1 || form == 2);
}

std::vector<DBMTalent> DBMTalentCache::FindByKind(int kind) const {
    return m_KVKindTalents.Find(kind);
}

void DBMTalentCache::OnAfterImport() {
    m_KVKindTalents.Build(Records(), &DBMTalent::talent_kind, [](const DBMTalent& row) { return row.talent_id; });
}
