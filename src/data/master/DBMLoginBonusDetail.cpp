/*
 * Groups campaign rewards when the table is imported. The sort key is a pair, so day 1 number 9
 * comes before day 2 number 1.
 */
#include "data/master/DBMLoginBonusDetail.h"

std::vector<DBMLoginBonusDetail> DBMLoginBonusDetailCache::FindByBonusId(int bonusId) const {
    return m_KVBonusDetails.Find(bonusId);
}

void DBMLoginBonusDetailCache::OnAfterImport() {
    m_KVBonusDetails.Build(Records(), &DBMLoginBonusDetail::login_bonus_id,
                           [](const DBMLoginBonusDetail& row) { return std::pair(row.login_day, row.detail_no); });
}
