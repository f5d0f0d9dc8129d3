#pragma once

#include "data/RewardInfo.h"
#include "data/table/CacheMaster.h"
#include "data/table/GroupIndex.h"

struct KeyDBMLoginBonusDetail {
    int login_bonus_id = 0;
    int login_day = 0;
    int detail_no = 0;

    RECORD_FIELDS(login_bonus_id, login_day, detail_no)
    bool operator==(const KeyDBMLoginBonusDetail&) const = default;
};

/// One reward of one day of a log-in bonus campaign. Its table has no material columns.
struct DBMLoginBonusDetail : RewardInfo {
    int login_bonus_id = 0;
    int login_day = 0;
    int detail_no = 0;

    RECORD_FIELDS(login_bonus_id, login_day, detail_no, item_id, item_count, character_id, rarity, coin, vmoney)
    RECORD_KEY(KeyDBMLoginBonusDetail, login_bonus_id, login_day, detail_no)

    RewardInfo ToRewardInfo() const { return *this; }
};

class DBMLoginBonusDetailCache : public CacheMaster<KeyDBMLoginBonusDetail, DBMLoginBonusDetail> {
public:
    DBMLoginBonusDetailCache() : CacheMaster("dbm_login_bonus_detail") {}

    /// The campaign's rewards by day, then number.
    std::vector<DBMLoginBonusDetail> FindByBonusId(int bonusId) const;

private:
    void OnAfterImport() override;

    GroupIndex<DBMLoginBonusDetail> m_KVBonusDetails;
};
