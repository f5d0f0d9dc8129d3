/*
 * Groups drops by enemy after import, sorted by drop_rate and then detail_no, for FindByEnemy to
 * look up.
 */
#include "data/master/DBMEnemyDrop.h"

std::vector<DBMEnemyDrop> DBMEnemyDropCache::FindByEnemy(int enemyId) const {
    return m_KVEnemyDrops.Find(enemyId);
}

void DBMEnemyDropCache::OnAfterImport() {
    m_KVEnemyDrops.Build(Records(), &DBMEnemyDrop::enemy_id,
                         [](const DBMEnemyDrop& row) { return std::pair(row.drop_rate, row.detail_no); });
}
