/*
 * Groups box entries when the table is imported, lightest first. Equal weights fall back to
 * detail_no, which keeps the order of a draw fixed.
 */
#include "data/master/DBMLootBoxDetail.h"

std::vector<DBMLootBoxDetail> DBMLootBoxDetailCache::FindByLootboxId(int lootBoxId) const {
    return m_KVLootBoxDetails.Find(lootBoxId);
}

void DBMLootBoxDetailCache::OnAfterImport() {
    m_KVLootBoxDetails.Build(Records(), &DBMLootBoxDetail::loot_box_id,
                             [](const DBMLootBoxDetail& row) { return std::pair(row.box_rate, row.detail_no); });
}
