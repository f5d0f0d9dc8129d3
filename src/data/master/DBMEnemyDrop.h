#pragma once

#include "data/table/CacheMaster.h"
#include "data/table/GroupIndex.h"

struct KeyDBMEnemyDrop {
    int enemy_id = 0;
    int detail_no = 0;

    RECORD_FIELDS(enemy_id, detail_no)
    bool operator==(const KeyDBMEnemyDrop&) const = default;
};

/// A material an enemy may drop.
struct DBMEnemyDrop {
    int enemy_id = 0;
    int detail_no = 0;
    /// Percent.
    int drop_rate = 0;
    int material_id = 0;

    RECORD_FIELDS(enemy_id, detail_no, drop_rate, material_id)
    RECORD_KEY(KeyDBMEnemyDrop, enemy_id, detail_no)
};

class DBMEnemyDropCache : public CacheMaster<KeyDBMEnemyDrop, DBMEnemyDrop> {
public:
    DBMEnemyDropCache() : CacheMaster("dbm_enemy_drop") {}

    /// The enemy's drops in the order they are tried: the rarest first.
    std::vector<DBMEnemyDrop> FindByEnemy(int enemyId) const;

private:
    void OnAfterImport() override;

    GroupIndex<DBMEnemyDrop> m_KVEnemyDrops;
};
