/*
 * Groups rewards by present when the table is imported, sorted by detail_no, and returns a group
 * by value.
 */
#include "data/master/DBMPresentDetail.h"

std::vector<DBMPresentDetail> DBMPresentDetailCache::FindByPresentId(int presentId) const {
    return m_KVPresentDetails.Find(presentId);
}

void DBMPresentDetailCache::OnAfterImport() {
    m_KVPresentDetails.Build(Records(), &DBMPresentDetail::present_id,
                             [](const DBMPresentDetail& row) { return row.detail_no; });
}
