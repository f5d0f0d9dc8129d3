/*
 * Gives scripts a way to touch and prepare the world map: one command drags a chosen cell into
 * view and taps it, two others change the player's data without a finger. A tap waits for the map
 * to be ready, picks a cell by word or number, has `finger::RevealCell` bring it out, and then
 * touches the point where it lies. A cell or an industry that is not found throws, with the reason
 * in words.
 */
#include "data/DBModel.h"
#include "data/MasterTables.h"
#include "data/player/DBTIndustry.h"
#include "engine/scene/Scenes.h"
#include "home/map/MapCell.h"
#include "home/map/WorldMap.h"
#include "rules/world/WorldModel.h"
#include "tools/drive/Finger.h"
#include "tools/drive/MapFinger.h"
#include "tools/drive/Script.h"
#include "tools/drive/Session.h"

#include <fmt/format.h>

namespace {

bool IsOfKind(const MapCell& cell, const std::string& kind) {
    const DBTMap& map = cell.mapAreaInfo().map;
    // The same test as for any frontier cell: the pick by level is left to `ChooseCell`.
    if (kind == "weakest")
        return cell.IsFrontier();
    if (kind == "hive")
        return cell.IsFrontier() && map.IsEnemyHive();
    if (kind == "town")
        return map.IsHomeTown();
    if (kind == "plain")
        return map.IsUnlocked() && !map.IsTownMap() && !map.IsBuilded() && !map.IsBoss();
    if (kind == "built")
        return map.IsBuilded();
    if (kind == "bubble")
        return cell.mapAreaInfo().popMat.has_value();
    if (kind == "boss")
        return map.IsBoss();
    if (kind == "fog")
        return cell.IsFogCell();
    // What is no known word is compared as text with the number of the map, so 7 finds map 7 but
    // 07 finds none, and a misspelt word ends in the error of `ChooseCell`.
    return kind == std::to_string(map.no);
}

// Takes the matching cell of the lowest enemy level, the first in the map's order on a tie: of
// levels 5, 3 and 3 the second cell is taken.
const MapCell& ChooseCell(const WorldMap& map, const std::string& kind) {
    const MapCell* weakest = nullptr;
    for (const MapCell* cell : map.Cells()) {
        if (IsOfKind(*cell, kind) &&
            (!weakest || cell->mapAreaInfo().map.enemy_lv < weakest->mapAreaInfo().map.enemy_lv))
            weakest = cell;
    }
    if (!weakest)
        throw std::runtime_error("the map has no cell " + kind);
    return *weakest;
}

engine::Vec2 RevealCell(Session& session, const std::string& kind) {
    session.WaitUntil("the map", [] {
        const engine::Object* window = finger::Find(finger::MapWindow);
        return window && finger::IsReady(*window) && engine::scenes::FindComponent<WorldMap>();
    });
    session.Wait(0.3f);
    const WorldMap& map = *engine::scenes::FindComponent<WorldMap>();
    const MapCell& cell = ChooseCell(map, kind);
    if (const auto point = finger::RevealCell(session, map, cell))
        return *point;
    throw std::runtime_error("cell " + std::to_string(cell.MapNo()) + " is out of reach");
}

void OpenCells(const Words& words) {
    WorldModel& worlds = WorldModel::Instance();
    // A copy, so nothing that `UnlockMap` does to the model's own list disturbs the loop.
    const DBTWorld world = worlds.GetWorldInfo().t_world;
    int opened = 0;
    for (const DBTMap& map : world.maps) {
        if (map.IsExist() && map.IsLocked() && !map.IsEnemyHive() &&
            worlds.InRangeTownToBuilding(world.start_map_no, map.no, words.Int(0))) {
            worlds.UnlockMap(map);
            ++opened;
        }
    }
    // Every script asks for it to prepare cells to look at or to build on: a call that opens none prepares nothing.
    if (opened == 0)
        throw std::runtime_error(fmt::format("no cell within {} {} of the start is locked, but for hives", words[0],
                                             words[0] == "1" ? "step" : "steps"));
}

// Ids are looked up one at a time, so those before an unknown one are already written when this
// throws.
void SignContracts(const Words& industryIds) {
    for (size_t i = 0; i < industryIds.Count(); ++i) {
        if (!DBModel::Instance().dbMIndustryCache().Find(industryIds.Int(i)))
            throw std::runtime_error("no industry " + industryIds[i]);
        DBModel::Instance().dbTIndustryCache().Upsert({.industry_id = industryIds.Int(i), .state = 1, .lv = 1});
    }
}

} // namespace

void AddMapCommands(Script& script) {
    script.Add("tap-cell CELL",
               "drag the map to a cell and tap it: a number, weakest, hive, town, plain, built, bubble, boss or fog",
               [&session = script.session](const Words& words) {
                   finger::Tap(session, RevealCell(session, words[0]));
                   session.Wait(0.3f);
               });
    AddPlayerChange(script, "open-cells STEPS",
                    "unlock the cells that near to the start, but for hives; fail if none is left to unlock",
                    OpenCells);
    AddPlayerChange(script, "contracted INDUSTRY...", "hold these contracts, whatever their conditions", SignContracts);
}
