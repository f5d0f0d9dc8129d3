/*
 * Carries out what the player does on the world map: collecting materials, exploring, building,
 * scrapping and laying roads. A touch enters through OnMapAction, which opens the action popup and
 * passes the choice to one of the OnMapAction_ methods, and the map waits until its MapAnswer is
 * called. A building is made or pulled down while its popup is still up, whereas for a road the
 * map is told Road or ScrapRoad and later calls OnBuildRoad or OnScrapRoad with both ends. Each
 * change follows the same order: the world model accepts it, the price is paid and saved, and then
 * the view is redrawn.
 */
#include "app/SoundPlayer.h"
#include "data/DBModel.h"
#include "engine/core/Errors.h"
#include "home/HomePresenter.h"
#include "rules/player/CharacterModel.h"
#include "rules/player/IndustryModel.h"
#include "rules/player/MaterialModel.h"
#include "rules/player/UserModel.h"
#include "rules/progress/QuestModel.h"
#include "rules/world/WorldModel.h"
#include "screens/map/MapActionPopup.h"
#include "screens/map/MapBuildingPopup.h"
#include "screens/map/MapScrapPopup.h"
#include "screens/map/ScrapConfirmPopup.h"
#include "screens/party/PartySelectPopup.h"
#include "screens/tutorial/TutorialManager.h"
#include "ui/panels/DecidePopup.h"

using ActionType = WorldMap::ActionType;

namespace {

/// Runs one step of a map action. Time stands still until the map is answered, so an error answers it too.
template <class Step>
void RunMapStep(const HomeView::OnMapActionDone& action, Step step) {
    // The popups' callbacks run after the call that opened them has returned, so its guard no
    // longer covers them; a callback that can fail before answering needs a RunMapStep of its own.
    if (!engine::Guarded(step))
        action(ActionType::None);
}

/// Pays for what has just been built, counts it for the quests, and saves.
void SettleConstruction(const MapBuildInfo& info) {
    // Call this after the world model has accepted the construction, because nothing is checked
    // here. A cost of 300 with needs of 2 and 5 takes 300 gold and makes two ConsumeMaterial
    // calls. The save comes last so that it holds the payment and the quest count together.
    UserModel::Instance().ConsumeGold(info.m_build.cost);
    for (const MapBuildMaterialInfo& need : info.materialInfos)
        MaterialModel::Instance().ConsumeMaterial(need.m_material.material_id, need.needCount);
    QuestModel::Instance().OnMapBuild(info.m_build.build_id, 1);
    DBModel::Instance().Save();
}

// Scrapping costs gold as well; no material is given back here and no quest is told.
void SettleScrap(const DBMBuild& build) {
    UserModel::Instance().ConsumeGold(build.ScrapCost());
    DBModel::Instance().Save();
}

} // namespace

void HomePresenter::SetupEventMap() {
    homeView->onMapAction = {this, [this](engine::Vec3 posUI, const MapAreaInfo& area, const MapAnswer& action) {
                                 RunMapStep(action, [&] { OnMapAction(posUI, area, action); });
                             }};
    homeView->onShowDecide = {
        this, [this](engine::Vec3 posUI, const engine::Callback<>& onDecide, const engine::Callback<bool>& onAnswer) {
            using Done = DecidePopup::DoneAction;
            // Reduces the popup's result to a yes or no: Decide gives true, and any other way of
            // closing gives false.
            const auto onClose = [onAnswer](Done done) { onAnswer(done == Done::Decide); };
            decidePopup->ShowDecide(homeView, posUI, onDecide, {this, onClose});
        }};
    homeView->onBuildRoad = {this, &HomePresenter::OnBuildRoad};
    homeView->onScrapRoad = {this, &HomePresenter::OnScrapRoad};
    mapActionPopup->onShowHint = {
        this, [this](engine::Vec3 position, const std::string& text) { ShowHint(mapActionPopup, position, text); }};
    mapBuildingPopup->onShowHint = {
        this, [this](engine::Vec3 position, const std::string& text) { ShowHint(mapBuildingPopup, position, text); }};
}

void HomePresenter::OnMapAction(engine::Vec3 posUI, const MapAreaInfo& area, const MapAnswer& action) {
    // Collecting uses up the touch. The map is answered with None and no action popup opens, so
    // choosing an action takes another touch.
    if (CollectBuildPop(posUI, area)) {
        action(ActionType::None);
        return;
    }

    homeView->HideMapTutorialArrow();
    const WorldModel& worlds = WorldModel::Instance();
    const bool canRoadBuild = worlds.CanRoadBuild(area.map);
    // Everything is captured by value because the popup closes after this method has returned,
    // when references to the area, the position and the answer would dangle. canRoadBuild is
    // likewise the value found at opening, so the build step goes by the same condition that the
    // popup was shown with.
    const auto onClose = [=, this](MapActionPopup::DoneAction done) {
        RunMapStep(action, [&] {
            switch (done) {
            case MapActionPopup::DoneAction::None: return action(ActionType::None);
            case MapActionPopup::DoneAction::Explore: return OnMapAction_Explore(area, action);
            case MapActionPopup::DoneAction::Build: return OnMapAction_Build(posUI, area, canRoadBuild, action);
            case MapActionPopup::DoneAction::Scrap: return OnMapAction_Scrap(posUI, area, action);
            }
        });
        // Stands outside RunMapStep, so the tutorial comes back even when the chosen step has
        // failed.
        homeView->SetTutorialVisible();
    };
    mapActionPopup->ShowMapAction(homeView, posUI, area, worlds.GetExtendEnemyLv(), canRoadBuild,
                                  worlds.GetTown(area.map.town_id), worlds.GetBoss(area.map.no), {this, onClose});
}

// Returns true when something was collected, which tells OnMapAction to stop there. The area
// passed in may show a material that the model no longer gives, so the model has the last word,
// and an empty drop lets the touch go on to the action popup.
bool HomePresenter::CollectBuildPop(engine::Vec3 posUI, const MapAreaInfo& area) {
    if (!area.popMat || area.popMat->count <= 0)
        return false;
    const auto drop = WorldModel::Instance().ObtainBuildPop(area.map.no);
    if (!drop)
        return false;

    // The stock and the quests are brought up to date before the save, so one save covers both.
    // The view's effects follow and have no part in what is stored.
    MaterialModel::Instance().AddMaterial(drop->m_material.material_id, drop->count);
    QuestModel::Instance().OnObtainMaterialAny(drop->m_material.material_id, drop->count);
    SaveAllData();
    homeView->HidePopMaterial(area.map);
    homeView->SetMaterialEffectObtainFromUI(posUI, *drop, 0);
    homeView->SetTimeChargeEffectUI(posUI, {this, [] { AppRes::Play(AppRes::Sound::Enhance); }});
    RefreshInventory(true);
    return true;
}

void HomePresenter::OnMapAction_Explore(const MapAreaInfo& area, const MapAnswer& action) {
    if (!area.map.CanExplore()) {
        action(ActionType::None);
        return;
    }

    // The map is answered before anything else, so none of the early returns below can leave it
    // waiting. That holds for a cancelled choice too, which also answers Explore. The map number
    // is copied because the area reference will be gone by then.
    const auto onClose = [this, action, mapNo = area.map.no](PartySelectPopup::DoneAction done, int partyNo) {
        action(ActionType::Explore);
        if (homeView->IsPopPassDay())
            return;
        if (done != PartySelectPopup::DoneAction::Decide) {
            homeView->SetTutorialVisible();
            return;
        }
        // The editor above the popup may have made another party current meanwhile.
        if (partyNo != CharacterModel::Instance().CurrentPartyNo())
            ApplyCurrentParty(partyNo);
        // The tutorial step and the quest count come before the save, and the save before the
        // exploration starts, so that both are stored by then.
        TutorialManager::Instance().CheckNowAndDone(TutorialStep::Tuto_Explore01);
        QuestModel::Instance().OnStartExplore();
        DBModel::Instance().Save();
        OnExploreArea(mapNo, partyNo);
    };
    const CharacterModel& characters = CharacterModel::Instance();
    partySelectPopup->ShowExploreParty(homeView, characters.CurrentPartyNo(), characters.GetParties(), {this, onClose});
}

void HomePresenter::OnMapAction_Build(engine::Vec3 posUI, const MapAreaInfo& area, bool canRoadBuild,
                                      const MapAnswer& action) {
    const DBTMap& map = area.map;
    // An area that already has a building gets past this only if a road can still be built from
    // it; a locked one does not get past at all.
    if (map.IsLocked() || (map.IsBuilded() && !canRoadBuild)) {
        action(ActionType::None);
        return;
    }

    // Both callbacks below test prices against this one amount, read as the popup opens, so they
    // agree on what was affordable even though a building paid for in between has lowered the real
    // gold.
    const int64_t gold = UserGold();
    // A building is made at the click that chooses it, so that a game ended while the popup closes keeps it; a road
    // waits for its other end. The map is answered once the popup has gone.
    const auto onBuild = [this, map, gold](const MapBuildInfo& choice) {
        if (choice.CanBuilding(gold) && !choice.m_build.IsRoad())
            engine::Guarded([&] { BuildBuilding(map, choice); });
    };
    // Road is answered only for a road that the gold covers. A building, a road that costs too
    // much and a popup closed without a choice all answer Build, since by then the map has nothing
    // more to do.
    const auto onChoice = [action, gold](const std::optional<MapBuildInfo>& choice) {
        const bool isRoad = choice && choice->CanBuilding(gold) && choice->m_build.IsRoad();
        action(isRoad ? ActionType::Road : ActionType::Build);
    };
    // area.area must hold a value here; without one value() throws, and the guard around the
    // action step answers the map with None.
    mapBuildingPopup->ShowBuilding(homeView, posUI,
                                   WorldModel::GetMapBuildInfoInArea(area.area.value().area_type,
                                                                     map.IsBuilded() || map.IsTownMap(), !canRoadBuild),
                                   gold,
                                   MaterialModel::Instance().GetMaterialInfoByKind(DBMMaterial::MaterialKind::BuildMat),
                                   {this, onBuild}, {this, onChoice});
}

// DoBuild also fills the list of towns whose level is affected. If it returns nothing, the method
// leaves before any gold or material is taken. The inventory and gold displays are refreshed after
// the payment so that they show what is left.
void HomePresenter::BuildBuilding(const DBTMap& map, const MapBuildInfo& info) {
    std::vector<TownLvInfo> towns;
    const auto built = WorldModel::Instance().DoBuild(map, info.m_build.build_id, towns);
    if (!built)
        return;
    SettleConstruction(info);
    homeView->BuildMapBuilding(*built, info.m_build);
    RefreshInventory(true);
    RefreshTownsAndGold();
    ChangeTownPoint(towns, true, built);
}

// What stands on the area decides the path. With neither building nor road the answer is None; a
// road alone answers ScrapRoad at once; a building alone goes straight to the confirmation; with
// both, a popup asks which one is meant.
void HomePresenter::OnMapAction_Scrap(engine::Vec3 posUI, const MapAreaInfo& area, const MapAnswer& action) {
    if (!area.map.IsBuilded()) {
        action(area.map.IsRoadBuilded() ? ActionType::ScrapRoad : ActionType::None);
        return;
    }
    if (!area.map.IsRoadBuilded()) {
        OnMapAction_ScrapBuilding(posUI, area, action);
        return;
    }

    std::vector<MapBuildInfo> targets;
    // A kind that has no build info is left out of the choice instead of stopping it.
    for (const auto& target : {WorldModel::GetMapBuildInfo(area.map.bulid_id), WorldModel::GetRoadBuildInfo()}) {
        if (target)
            targets.push_back(*target);
    }
    // A chosen building still has to be confirmed, so the unanswered action is handed on to the
    // next popup. A road answers ScrapRoad, and no choice answers None.
    const auto onChoice = [=, this](const std::optional<MapBuildInfo>& choice) {
        if (choice && !choice->m_build.IsRoad())
            RunMapStep(action, [&] { OnMapAction_ScrapBuilding(posUI, area, action); });
        else
            action(choice ? ActionType::ScrapRoad : ActionType::None);
    };
    mapScrapPopup->ShowScrapTarget(homeView, posUI, targets, UserGold(), {this, onChoice});
}

void HomePresenter::OnMapAction_ScrapBuilding(engine::Vec3 posUI, const MapAreaInfo& area, const MapAnswer& action) {
    const auto build = IndustryModel::Instance().GetMasterMapBuild(area.map.bulid_id);
    if (!build) {
        action(ActionType::None);
        return;
    }

    // Pulled down at the yes, so that a game ended while the popup closes keeps it; the map is answered once it has
    // gone.
    const auto onDecide = [this, map = area.map, build] { engine::Guarded([&] { ScrapBuilding(map, *build); }); };
    // Yes and no give the map the same answer, because onDecide has already done the scrapping by
    // the time this runs.
    const auto onClose = [action] { action(ActionType::None); };
    scrapConfirmPopup->ShowConfirm(homeView, posUI, UserGold(), build->ScrapCost(), {this, onDecide}, {this, onClose});
}

// The price is taken only once DoScrap has returned the cleared map. No material changes, so the
// inventory is not refreshed as it is after building.
void HomePresenter::ScrapBuilding(const DBTMap& map, const DBMBuild& build) {
    std::vector<TownLvInfo> towns;
    const auto cleared = WorldModel::Instance().DoScrap(map, towns);
    if (!cleared)
        return;
    SettleScrap(build);
    homeView->ScrapMapBuilding(*cleared);
    RefreshTownsAndGold();
    ChangeTownPoint(towns, false, cleared);
}

void HomePresenter::OnBuildRoad(int fromMapNo, int toMapNo) {
    // The price is looked up again here because the map passes just the two ends, not the choice
    // made in the popup.
    const MapBuildInfo info = WorldModel::GetRoadBuildInfo().value();
    // Popups still open while the road is drawn, and its price may have been spent in one.
    if (!info.CanBuilding(UserGold()))
        return;
    std::vector<TownLvInfo> towns;
    const auto road = WorldModel::Instance().DoBuildRoad(fromMapNo, toMapNo, towns);
    if (!road)
        return;
    // Reached only when the model has made the road, so a refused pair of maps costs nothing.
    SettleConstruction(info);
    RefreshRoadEnds(*road);
    homeView->BuildMapRoad(road->map1_no, road->map2_no);
    RefreshInventory(true);
    RefreshTownsAndGold();
    // A road belongs to two maps, so no single source is given and the effect is shown at each
    // town by itself.
    ChangeTownPoint(towns, true, std::nullopt);
}

void HomePresenter::OnScrapRoad(int fromMapNo, int toMapNo) {
    const MapBuildInfo info = WorldModel::GetRoadBuildInfo().value();
    std::vector<TownLvInfo> towns;
    const auto road = WorldModel::Instance().DoScrapRoad(fromMapNo, toMapNo, towns);
    if (!road)
        return;
    SettleScrap(info.m_build);
    RefreshRoadEnds(*road);
    RefreshTownsAndGold();
    ChangeTownPoint(towns, false, std::nullopt);
}

// Reads both maps afresh from the model, so it must run after the road has been made or removed.
// An end that the model does not know is skipped.
void HomePresenter::RefreshRoadEnds(const DBTRoad& road) {
    for (const int mapNo : {road.map1_no, road.map2_no}) {
        if (const auto map = WorldModel::Instance().GetMap(mapNo))
            homeView->ChangeMapState(*map);
    }
}

void HomePresenter::RefreshTownsAndGold() {
    homeView->SetTotalTownLv(WorldModel::Instance().currentWorld().value().total_town_lv);
    homeView->SetGold(UserGold());
}

// Towns that are locked or unknown get neither a new state nor an effect. For a rise, a given
// source makes the effect run from that map to the town.
void HomePresenter::ChangeTownPoint(const std::vector<TownLvInfo>& towns, bool isPointUp,
                                    const std::optional<DBTMap>& source) {
    bool isPlaySound = true;
    for (const TownLvInfo& each : towns) {
        const auto map = WorldModel::Instance().GetMap(each.town.no);
        if (!map || map->IsLocked())
            continue;
        homeView->ChangeMapState(*map);
        if (!isPointUp)
            homeView->SetWorldMapPointDownEffect(map->no, isPlaySound);
        else if (source)
            homeView->SetWorldMapPointUpEffect(source->no, map->no, isPlaySound);
        else
            homeView->SetWorldMapPointUpEffect(map->no, isPlaySound);
        // Cleared only after an effect has been shown, so a skipped town does not use up the
        // sound. With a locked town first and two open ones after it, the second town sounds and
        // the third is silent.
        isPlaySound = false;
    }
}
