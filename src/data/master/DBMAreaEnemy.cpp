/*
 * Groups enemies by area after import, ordered by enemy_rate and then enemy_id, for FindByAreaId
 * to look up.
 */
#include "data/master/DBMAreaEnemy.h"

std::vector<DBMAreaEnemy> DBMAreaEnemyCache::FindByAreaId(int areaId) const {
    return m_KVAreaEnemies.Find(areaId);
}

void DBMAreaEnemyCache::OnAfterImport() {
    m_KVAreaEnemies.Build(Records(), &DBMAreaEnemy::area_id,
                          [](const DBMAreaEnemy& row) { return std::pair(row.enemy_rate, row.enemy_id); });
}
