/*
 * Reads the enemy tables by area and enemy id and makes random picks from them, a drop for an
 * enemy or a boss for an area. An id that is not found ends in an empty optional or the text for
 * unknown, not in an exception raised here.
 */
#include "rules/world/EnemyModel.h"

#include "app/AppRes.h"
#include "app/AppText.h"
#include "app/IListExtensions.h"
#include "app/Saturate.h"
#include "app/XORandom.h"
#include "data/DBModel.h"
#include "rules/Lookup.h"
#include "rules/player/MaterialModel.h"

std::vector<DBMAreaEnemy> EnemyModel::GetMasterAreaEnemies(int areaId) const {
    return DBModel::Instance().dbMAreaEnemyCache().FindByAreaId(areaId);
}

std::optional<DBMEnemy> EnemyModel::GetMasterEnemy(int enemyId) const {
    return DBModel::Instance().dbMEnemyCache().Find(enemyId);
}

std::vector<DBMEnemyDrop> EnemyModel::GetMasterEnemyDrop(int enemyId) const {
    return DBModel::Instance().dbMEnemyDropCache().FindByEnemy(enemyId);
}

std::optional<DropMaterialInfo> EnemyModel::PickupEnemyDrop(int enemyId, int extendRate) const {
    for (const DBMEnemyDrop& row : GetMasterEnemyDrop(enemyId)) {
        // Every row tried gets a roll of its own, and the first success ends the search, so the
        // order of the rows matters. A rate of 20 with an extendRate of 10 passes on a roll of 30
        // and fails on 31.
        if (SaturateAdd(row.drop_rate, extendRate) < XORandom::RandRange(0, 100))
            continue;
        // A row whose material has no master yields nothing, and the next row is rolled instead.
        if (const auto material = MaterialModel::Instance().GetMasterMaterial(row.material_id))
            return DropMaterialInfo{*material, 1};
    }
    return std::nullopt;
}

std::optional<DBMEnemy> EnemyModel::PickupAreaBoss(int areaId, int enemyLv) const {
    // The level is checked before the draw, so GetRandom chooses among fitting bosses only and is
    // not called when there are none.
    const auto candidates = Where(GetMasterAreaEnemies(areaId), [&](const DBMAreaEnemy& row) {
        return row.IsBossType() && IsValidLvRange(row.enemy_id, enemyLv);
    });
    return candidates.empty() ? std::nullopt : GetMasterEnemy(IListExtensions::GetRandom(candidates).enemy_id);
}

bool EnemyModel::IsValidLvRange(int enemyId, int lv) const {
    const auto enemy = GetMasterEnemy(enemyId);
    // An unknown enemy fits no level, which also keeps area rows that point to one out of the boss
    // draw.
    return enemy && enemy->FitsLevel(lv);
}

std::string EnemyModel::GetEnemyName(int enemyId) const {
    const auto enemy = GetMasterEnemy(enemyId);
    return enemy ? AppText::GetStr(enemy->name_key) : AppRes::ToText(AppRes::Str::unknown);
}
