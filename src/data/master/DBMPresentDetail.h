/*
 * Holds the rewards of presents, one row each, and finds them by present. A row is itself a
 * RewardInfo with a two-part key added.
 */
#pragma once

#include "data/RewardInfo.h"
#include "data/table/CacheMaster.h"
#include "data/table/GroupIndex.h"

// One present has several rows, so only the pair identifies a row.
struct KeyDBMPresentDetail {
    int present_id = 0;
    int detail_no = 0;

    RECORD_FIELDS(present_id, detail_no)
    bool operator==(const KeyDBMPresentDetail&) const = default;
};

/// One reward inside a present. Its table has no material columns.
struct DBMPresentDetail : RewardInfo {
    int present_id = 0;
    int detail_no = 0;

    // The reward columns are inherited, yet have to be listed here beside the row's own.
    RECORD_FIELDS(present_id, detail_no, character_id, rarity, item_id, item_count, coin, vmoney)
    RECORD_KEY(KeyDBMPresentDetail, present_id, detail_no)

    RewardInfo ToRewardInfo() const { return *this; }
};

class DBMPresentDetailCache : public CacheMaster<KeyDBMPresentDetail, DBMPresentDetail> {
public:
    DBMPresentDetailCache() : CacheMaster("dbm_present_detail") {}

    /// The present's rewards by number.
    std::vector<DBMPresentDetail> FindByPresentId(int presentId) const;

private:
    void OnAfterImport() override;

    // Filled by OnAfterImport; FindByPresentId reads this and not the records.
    GroupIndex<DBMPresentDetail> m_KVPresentDetails;
};
