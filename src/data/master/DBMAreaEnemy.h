#pragma once

#include "data/table/CacheMaster.h"
#include "data/table/GroupIndex.h"

struct KeyDBMAreaEnemy {
    int area_id = 0;
    int enemy_id = 0;

    RECORD_FIELDS(area_id, enemy_id)
    bool operator==(const KeyDBMAreaEnemy&) const = default;
};

/// An enemy of an area, and its role there.
struct DBMAreaEnemy {
    enum class EnemyType { Normal, Gate, Boss };

    int area_id = 0;
    int enemy_id = 0;
    /// Its weight among the area's normal enemies.
    int enemy_rate = 0;
    int enemy_type = 0;

    RECORD_FIELDS(area_id, enemy_id, enemy_rate, enemy_type)
    RECORD_KEY(KeyDBMAreaEnemy, area_id, enemy_id)

    EnemyType enemyType() const { return static_cast<EnemyType>(enemy_type); }
    bool IsNormalType() const { return enemyType() == EnemyType::Normal; }
    bool IsBossType() const { return enemyType() == EnemyType::Boss; }
};

class DBMAreaEnemyCache : public CacheMaster<KeyDBMAreaEnemy, DBMAreaEnemy> {
public:
    DBMAreaEnemyCache() : CacheMaster("dbm_area_enemy") {}

    /// The area's enemies by ascending weight, then id.
    std::vector<DBMAreaEnemy> FindByAreaId(int areaId) const;

private:
    void OnAfterImport() override;

    GroupIndex<DBMAreaEnemy> m_KVAreaEnemies;
};
