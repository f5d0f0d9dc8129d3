/*
 * Connects the town screen and its world popups to `WorldModel`, and starts the scenes in which a
 * world or a map is played. `SetupEventWorlds` stores the handlers once; a choice made in a popup
 * then comes back to a method here. That method either changes the save slots in place, or writes
 * its parameters into `AppModel` and loads a scene. The parameters have to be written before the
 * load, because `LoadScene` passes on nothing but the scene's name and a callback.
 */
#include "app/AppText.h"
#include "app/SceneLoader.h"
#include "data/AppModel.h"
#include "home/HomePresenter.h"
#include "rules/world/WorldModel.h"
#include "screens/tutorial/TutorialManager.h"
#include "screens/world/NewWorldPopup.h"
#include "screens/world/WorldDetailPopup.h"
#include "screens/world/WorldInfoPopup.h"
#include "screens/world/WorldListPopup.h"
#include "screens/world/WorldRecordPopup.h"
#include "ui/base/PausedOpen.h"
#include "ui/panels/ConfirmPopup.h"

void HomePresenter::SetupEventWorlds() {
    homeView->onShowWorldInfo = {this, [this] {
                                     // The handlers read the model when the player taps, not at
                                     // setup, so each opening shows the worlds as they are at that
                                     // moment.
                                     worldInfoPopup->ShowWorldInfo(
                                         homeView, WorldModel::Instance().GetWorldInfo(),
                                         PausedOpen(this, [this] { homeView->SetTutorialVisible(); }));
                                 }};

    homeView->onShowWorldRecord = {this, [this] {
                                       worldRecordPopup->ShowWorldRecord(
                                           homeView, WorldModel::Instance().GetWorldRecords(WorldModel::LimitRecord),
                                           PausedOpen(this));
                                   }};
    worldRecordPopup->onShowInfo = {this, [this](const WorldRecordInfo& record) {
                                        worldDetailPopup->ShowWorldRecordDetail(worldRecordPopup, record, {});
                                    }};

    homeView->onShowWorldSlot = {this, [this] {
                                     // Runs ahead of the popup, and only while the model reports
                                     // that a review is possible.
                                     if (AppModel::Instance().IsReviewable())
                                         AppManager::PrepareReview();
                                     worldListPopup->ShowWorldSlot(homeView, WorldModel::Instance().GetWorldSlotInfos(),
                                                                   PausedOpen(this));
                                 }};
    // A slot is turned into a record first, so that one detail popup serves both the record list
    // and the slot list.
    worldListPopup->onShowInfo = {this, [this](const WorldSlotInfo& slot) {
                                      worldDetailPopup->ShowWorldRecordDetail(worldListPopup, slot.ToWorldRecordInfo(),
                                                                              {});
                                  }};
    // Making and removing go through another popup before anything happens; moving acts at once.
    worldListPopup->onMakeWorld = {this, &HomePresenter::ChooseNewWorld};
    worldListPopup->onMoveWorld = {this, &HomePresenter::OnMoveWorld};
    worldListPopup->onRemoveWorld = {this, &HomePresenter::ConfirmRemoveWorld};
}

void HomePresenter::LoadScene(const char* sceneName) {
    SceneLoader::Load(sceneName, {this, &HomePresenter::TakeSharedSlots});
}

// Areas and towers share the "Play" scene, so the parameters set last in `AppModel` are what tells
// them apart.
void HomePresenter::OnExploreArea(int mapNo, int partyNo) {
    TutorialManager::Instance().Hide();
    AppModel::Instance().SetPlayAreaParams(mapNo, partyNo);
    LoadScene("Play");
}

void HomePresenter::OnExploreTower(int towerLv, int partyNo) {
    AppModel::Instance().SetPlayTowerParams(towerLv, partyNo);
    LoadScene("Play");
}

// The slot is captured by value, because the answer comes after this method has returned. An
// answer of (5, 77) for slot 2 becomes `OnNewWorld(2, 5, 77)`; a world id of 0 or less means that
// nothing was chosen, and nothing is changed.
void HomePresenter::ChooseNewWorld(int slotNo) {
    const auto onChoice = [this, slotNo](int worldId, int seed) {
        if (worldId > 0)
            OnNewWorld(slotNo, worldId, seed);
    };
    newWorldPopup->ShowNewworlds(worldListPopup, WorldModel::Instance().GetUnlockedWorlds(), {this, onChoice});
}

void HomePresenter::OnNewWorld(int slotNo, int worldId, int seed) {
    TutorialManager::Instance().Hide();
    AppModel::Instance().SetNewworldParam(slotNo, worldId, seed);
    LoadScene("World");
}

void HomePresenter::OnMoveWorld(int slotNo) {
    TutorialManager::Instance().Hide();
    AppModel::Instance().SetLoadWorldParam(slotNo);
    LoadScene("World");
}

// `world` is needed only for the wording of the question. The answer handler keeps the slot number
// alone, so it doesn't depend on how long the caller's object lives.
void HomePresenter::ConfirmRemoveWorld(int slotNo, const DBMWorld& world) {
    const std::string question = AppRes::ToFormat(AppRes::Str::msg_remove_slot, FormatText("No.{0:00}", slotNo),
                                                  AppText::GetStr(world.name_key));
    const auto onAnswer = [this, slotNo](ConfirmPopup::DoneAction answer) {
        if (answer == ConfirmPopup::DoneAction::Ok)
            OnRemoveWorld(slotNo);
    };
    confirmPopup->ShowConfirm(worldListPopup, question, {this, onAnswer});
}

void HomePresenter::OnRemoveWorld(int slotNo) {
    WorldModel& worlds = WorldModel::Instance();
    // The slot of the current world is never removed: the call ends without a message, even after
    // the player has confirmed.
    if (slotNo == worlds.GetCurrentWorldSaveSlot())
        return;
    worlds.RemoveWorldSlot(slotNo);
    // The slots are read again after the removal, so that the open list no longer offers the one
    // that went.
    if (worldListPopup->IsVisible())
        worldListPopup->RefreshWorldSlots(worlds.GetWorldSlotInfos());
}
