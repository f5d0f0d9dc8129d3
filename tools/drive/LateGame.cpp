/*
 * Adds script commands that put the player into a later state of the game. Each starts with a new
 * world in place of the current one; two of them then grow the guild and build over the map,
 * through the same models that hold the game's state. The order matters: BuildEverywhere works on
 * whatever world is current, so MakeWorld has to come before it.
 */
#include "data/AppModel.h"
#include "data/DBModel.h"
#include "data/MasterTables.h"
#include "rules/player/CharacterModel.h"
#include "rules/player/IndustryModel.h"
#include "rules/player/InventoryModel.h"
#include "rules/player/UserModel.h"
#include "rules/progress/TitleModel.h"
#include "rules/world/WorldModel.h"
#include "tools/drive/Script.h"

#include <fmt/format.h>

namespace {

constexpr int LargestWorldId = 10;
constexpr int SecondWorldId = 2;
constexpr int WorldSeed = 1;
constexpr int Plenty = 500'000'000;

/// In place of the current one, in the first slot.
void MakeWorld(int worldId) {
    WorldModel& model = WorldModel::Instance();
    model.ClearWorld();
    model.MakeWorld(worldId, WorldSeed);
    model.UpsertWorldSlot(1);
}

// Asks for the level anew after each award of 5,000,000 points. The loop ends only when the level
// is reached, so `level` must be one that awards can lead to; the callers pass the highest level
// or half of it.
void RaiseGuildTo(int level) {
    UserModel& user = UserModel::Instance();
    // One award raises one level at most.
    while (user.GetUser().lv < level)
        user.AddGulidPoint(Plenty / 100);
}

void GiveEachMaterial(int count) {
    for (const DBMMaterial& material : DBModel::Instance().dbMMaterialCache().Records())
        InventoryModel::Instance().ObtainReward({.material_id = material.material_id, .material_count = count});
}

void GrowGuild() {
    UserModel& user = UserModel::Instance();
    user.AddGold(Plenty);
    user.AddFreeGem(5000);
    RaiseGuildTo(user.GetMaxLevel());
    GiveEachMaterial(500);

    IndustryModel& industries = IndustryModel::Instance();
    // An industry is either contracted or invested in during a round, not both. With a highest
    // level of 20 there are 30 rounds, so a craft contracted in the first still has 29 left for
    // investment. Other kinds are contracted and then left alone.
    for (int round = 0; round < industries.GetMaxLevel() + 10; ++round) {
        for (const IndustryInfo& info : industries.GetIndustryInfos()) {
            if (!info.IsContracted())
                industries.Contract(info.m_industry.industry_id);
            else if (info.m_industry.industry_kind == static_cast<int>(DBMIndustry::IndustryKind::Craft))
                industries.Investment(info.m_industry.industry_id);
        }
    }
}

void HireGuards() {
    CharacterModel& model = CharacterModel::Instance();
    const std::vector<DBMCharacter>& guards = DBModel::Instance().dbMCharacterCache().Records();
    // The remainder below would divide by zero without a guard to choose from.
    if (guards.empty())
        throw std::runtime_error("there are no guards to hire");
    // Goes round the guards until no space is left, with a second argument that runs from 1 to 5
    // and starts over. With three guards, the fifth to join is the second guard again, with 5.
    for (size_t i = 0; model.CountAvailableSpace() > 0; ++i)
        model.JoinCharacter(guards[i % guards.size()].character_id, 1 + static_cast<int>(i % 5));
}

/// A guild halfway up, with a few of each material and its first titles, that runs on auto-move. It started a day ago,
/// so that the prompts that wait for a seasoned player may come.
void GrowGuildHalfway() {
    UserModel& user = UserModel::Instance();
    user.AddGold(200'000);
    user.AddFreeGem(300);
    RaiseGuildTo(user.GetMaxLevel() / 2);
    // Copied after the guild has been raised, so that the row written back carries the new level.
    DBTUser row = user.GetUser();
    row.start_ut -= 24 * 3600;
    user.UpsertUser(row, false);
    GiveEachMaterial(20);
    for (const IndustryInfo& info : IndustryModel::Instance().GetIndustryInfos()) {
        if (!info.IsContracted())
            IndustryModel::Instance().Contract(info.m_industry.industry_id);
    }
    constexpr size_t FirstTitles = 3;
    for (const TitleInfo& title : TitleModel::Instance().GetAllTitles(false) | std::views::take(FirstTitles))
        TitleModel::Instance().SaveAchievedTitle(title);
    user.RefreshTitles();
    // A changed copy of the current setting is saved, so the other settings keep their values.
    SystemSetting setting = AppModel::Instance().systemSetting();
    setting.isAutoMove = true;
    AppModel::Instance().SaveSetting(setting);
}

/// Hives stay, so that there is still something to fight for; without roads, there are still roads to draw. Fails
/// when it built nothing, or no road where it was to draw them: a world left bare would pass for a built-up one.
void BuildEverywhere(bool withRoads) {
    WorldModel& model = WorldModel::Instance();
    // A copy, taken before anything is unlocked or built. Its cells therefore keep their old
    // state, which is why the loop asks the model again for the cell it builds on and for the
    // neighbour.
    const std::vector<DBTMap> cells = model.currentWorld()->maps;
    std::vector<TownLvInfo> towns;
    int buildings = 0, roads = 0;
    for (const DBTMap& cell : cells) {
        if (!cell.IsExist() || cell.IsEnemyHive())
            continue;
        model.UnlockMap(cell);
        const auto choices =
            WorldModel::GetMapBuildInfoInArea(WorldModel::GetMasterArea(cell.area_id)->area_type, false, true);
        // The cell's number picks the building, which mixes the kinds and gives the same choice
        // each time: with four choices, cell 10 gets the one at index 2.
        if (!cell.IsTownMap() && !choices.empty())
            buildings +=
                model.DoBuild(*model.GetMap(cell.no), choices[cell.no % choices.size()].m_build.build_id, towns)
                    .has_value();
        if (!withRoads)
            continue;
        // Looking only west tries each pair of neighbours once. The first column is left out,
        // since the number before it does not belong to a cell on its west. A neighbour still
        // locked when its turn comes gets no road.
        if (const auto west = cell.matrix.x > 0 ? model.GetMap(cell.no - 1) : std::nullopt;
            west && west->IsExist() && west->IsUnlocked())
            roads += model.DoBuildRoad(west->no, cell.no, towns).has_value();
    }
    if (buildings == 0 || (withRoads && roads == 0))
        throw std::runtime_error(fmt::format("the world was left bare: {} buildings, {} roads", buildings, roads));
}

} // namespace

void AddLateGameCommands(Script& script) {
    AddPlayerChange(script, "new-world WORLD", "that world, new, in place of the current one",
                    [](const Words& words) { MakeWorld(words.Int(0)); });
    AddPlayerChange(script, "late-game", "the largest world built up but for its hives, 200 guards and plenty of all",
                    [](const Words&) {
                        MakeWorld(LargestWorldId);
                        GrowGuild();
                        HireGuards();
                        BuildEverywhere(true);
                    });
    AddPlayerChange(
        script, "mid-game",
        "the second world built up but for its hives and roads, the guild halfway up, its first titles earned",
        [](const Words&) {
            MakeWorld(SecondWorldId);
            GrowGuildHalfway();
            BuildEverywhere(false);
        });
}
