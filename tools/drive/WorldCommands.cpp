/*
 * Adds script commands that change the player's state through the models, with no touch on the
 * screen. AddPlayerChange registers each handler with its usage and help text, and the handler
 * gets the command's words. Liberations go into the score cache, exploration goes through
 * WorldModel, and the drop rate goes into the server setting.
 */
#include "data/AppModel.h"
#include "data/DBModel.h"
#include "data/player/DBTWorldScore.h"
#include "data/settings/ResAPISetting.h"
#include "rules/world/WorldModel.h"
#include "tools/drive/Script.h"

namespace {

void CountAsLiberated(const Words& worldIds) {
    for (size_t i = 0; i < worldIds.Count(); ++i) {
        DBTWorldScore score = WorldModel::Instance().GetPreparedWorldScore(worldIds.Int(i));
        // Raised, not set: a world with 2 liberations ends with 3.
        ++score.count_achieve;
        DBModel::Instance().dbTWorldScoreCache().Upsert(score);
    }
}

void ExploreAllButOneHive(const Words&) {
    WorldModel& model = WorldModel::Instance();
    std::vector<DBTMap> locked;
    std::ranges::copy_if(model.GetWorldInfo().t_world.maps, std::back_inserter(locked),
                         [](const DBTMap& map) { return map.IsExist() && map.IsLocked(); });
    if (std::ranges::none_of(locked, &DBTMap::IsEnemyHive))
        throw std::runtime_error("the world has no hive left to explore");
    // False sorts before true, so a hive of level 9 comes before a plain cell of level 2. The
    // check above makes sure that a hive is there, and with it that the list is not empty.
    const auto weakest = std::ranges::min_element(
        locked, {}, [](const DBTMap& map) { return std::pair(!map.IsEnemyHive(), map.enemy_lv); });
    for (const DBTMap& map : locked) {
        if (map.no != weakest->no)
            model.UnlockMap(map);
    }
}

} // namespace

void AddWorldCommands(Script& script) {
    AddPlayerChange(script, "liberated WORLD...", "count these worlds as liberated before", CountAsLiberated);
    AddPlayerChange(script, "last-hive", "explore the whole world but for its weakest hive", ExploreAllButOneHive);
    AddPlayerChange(script, "drop-rate PERCENT", "set the chance of a wanderer after a win, until the next start",
                    [](const Words& words) { AppModel::Instance().SetServerSetting({.dr = words.Int(0)}); });
}
