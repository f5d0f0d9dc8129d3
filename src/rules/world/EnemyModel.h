#pragma once

#include "app/SingletonBase.h"
#include "data/master/DBMAreaEnemy.h"
#include "data/master/DBMEnemy.h"
#include "data/master/DBMEnemyDrop.h"
#include "rules/world/DropMaterialInfo.h"

#include <optional>
#include <string>
#include <vector>

/// Looks up enemies and rolls their drops and bosses. It keeps no state.
class EnemyModel : public SingletonBase<EnemyModel> {
public:
    std::vector<DBMAreaEnemy> GetMasterAreaEnemies(int areaId) const;
    std::optional<DBMEnemy> GetMasterEnemy(int enemyId) const;
    std::vector<DBMEnemyDrop> GetMasterEnemyDrop(int enemyId) const;

    /// At most one unit, the rarest material being rolled first. `extendRate` is added to every rate.
    std::optional<DropMaterialInfo> PickupEnemyDrop(int enemyId, int extendRate) const;
    /// Any of the area's bosses that can be met at this level.
    std::optional<DBMEnemy> PickupAreaBoss(int areaId, int enemyLv) const;
    bool IsValidLvRange(int enemyId, int lv) const;
    std::string GetEnemyName(int enemyId) const;
};
