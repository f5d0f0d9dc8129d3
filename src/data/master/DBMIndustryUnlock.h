#pragma once

#include "data/table/CacheMaster.h"
#include "data/table/GroupIndex.h"

struct KeyDBMIndustryUnlock {
    int industry_id = 0;
    int unlock_id = 0;

    RECORD_FIELDS(industry_id, unlock_id)
    bool operator==(const KeyDBMIndustryUnlock&) const = default;
};

/// A condition of an industry: `unlock_id` must be contracted and at level `unlock_lv`.
struct DBMIndustryUnlock {
    int industry_id = 0;
    int unlock_id = 0;
    int unlock_lv = 0;

    RECORD_FIELDS(industry_id, unlock_id, unlock_lv)
    RECORD_KEY(KeyDBMIndustryUnlock, industry_id, unlock_id)
};

class DBMIndustryUnlockCache : public CacheMaster<KeyDBMIndustryUnlock, DBMIndustryUnlock> {
public:
    DBMIndustryUnlockCache() : CacheMaster("dbm_industry_unlock") {}

    /// The industry's conditions by ascending `unlock_id`. The list is the table's own.
    const std::vector<DBMIndustryUnlock>& FindByIndustryId(int industryId) const;

private:
    void OnAfterImport() override;

    GroupIndex<DBMIndustryUnlock> m_KVIndustryUnlocks;
};
