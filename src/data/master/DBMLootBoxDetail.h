#pragma once

#include "data/RewardInfo.h"
#include "data/table/CacheMaster.h"
#include "data/table/GroupIndex.h"

struct KeyDBMLootBoxDetail {
    int loot_box_id = 0;
    int detail_no = 0;

    RECORD_FIELDS(loot_box_id, detail_no)
    bool operator==(const KeyDBMLootBoxDetail&) const = default;
};

/// One possible result of a loot box.
struct DBMLootBoxDetail {
    int loot_box_id = 0;
    int detail_no = 0;
    /// Its weight in a draw.
    int box_rate = 0;
    int character_id = 0;
    int rarity = 0;

    RECORD_FIELDS(loot_box_id, detail_no, box_rate, character_id, rarity)
    RECORD_KEY(KeyDBMLootBoxDetail, loot_box_id, detail_no)

    RewardInfo ToRewardInfo() const { return {.character_id = character_id, .rarity = rarity}; }
};

class DBMLootBoxDetailCache : public CacheMaster<KeyDBMLootBoxDetail, DBMLootBoxDetail> {
public:
    DBMLootBoxDetailCache() : CacheMaster("dbm_lootbox_detail") {}

    /// The box's entries in the order a draw walks them: the lightest first.
    std::vector<DBMLootBoxDetail> FindByLootboxId(int lootBoxId) const;

private:
    void OnAfterImport() override;

    GroupIndex<DBMLootBoxDetail> m_KVLootBoxDetails;
};
