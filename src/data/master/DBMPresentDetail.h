#pragma once

#include "data/RewardInfo.h"
#include "data/table/CacheMaster.h"
#include "data/table/GroupIndex.h"

struct KeyDBMPresentDetail {
    int present_id = 0;
    int detail_no = 0;

    RECORD_FIELDS(present_id, detail_no)
    bool operator==(const KeyDBMPresentDetail&) const = default;
};

/// One reward inside a present.
struct DBMPresentDetail {
    int present_id = 0;
    int detail_no = 0;
    int character_id = 0;
    int rarity = 0;
    int item_id = 0;
    int item_count = 0;
    int coin = 0;
    int vmoney = 0;

    RECORD_FIELDS(present_id, detail_no, character_id, rarity, item_id, item_count, coin, vmoney)
    RECORD_KEY(KeyDBMPresentDetail, present_id, detail_no)

    RewardInfo ToRewardInfo() const {
        return {.item_id = item_id,
                .item_count = item_count,
                .character_id = character_id,
                .rarity = rarity,
                .coin = coin,
                .vmoney = vmoney};
    }
};

class DBMPresentDetailCache : public CacheMaster<KeyDBMPresentDetail, DBMPresentDetail> {
public:
    DBMPresentDetailCache() : CacheMaster("dbm_present_detail") {}

    /// The present's rewards by number.
    std::vector<DBMPresentDetail> FindByPresentId(int presentId) const;

private:
    void OnAfterImport() override;

    GroupIndex<DBMPresentDetail> m_KVPresentDetails;
};
