/*
 * Groups the unlock conditions by industry when the table is imported, so that a lookup reads a
 * group already sorted by unlock_id.
 */
#include "data/master/DBMIndustryUnlock.h"

const std::vector<DBMIndustryUnlock>& DBMIndustryUnlockCache::FindByIndustryId(int industryId) const {
    return m_KVIndustryUnlocks.Find(industryId);
}

void DBMIndustryUnlockCache::OnAfterImport() {
    m_KVIndustryUnlocks.Build(Records(), &DBMIndustryUnlock::industry_id,
                              [](const DBMIndustryUnlock& row) { return row.unlock_id; });
}
