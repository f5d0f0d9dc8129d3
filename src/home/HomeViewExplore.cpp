/*
 * Joins the world map page to the rest of the view: events of the map and the time bonus go up to
 * the view's own callbacks, and changes from the presenter go down to the map panel and the
 * buttons around it. Many methods only forward their arguments. The others add a rule about a
 * hint, a locked feature, a tutorial step or the featured quest.
 */
#include "home/HomeView.h"
#include "home/map/WorldMapPanel.h"
#include "screens/quest/QuestPanel.h"
#include "screens/timebonus/TimeBonusPanel.h"
#include "screens/tutorial/TutorialManager.h"
#include "ui/base/NoticeButton.h"
#include "ui/panels/HintPanel.h"

void HomeView::SetupEventExplore() {
    pnlWorldMap->onShowDecide = Relay(onShowDecide);
    pnlWorldMap->onBuildRoad = Relay(onBuildRoad);
    pnlWorldMap->onScrapRoad = Relay(onScrapRoad);
    pnlWorldMap->onMapAction = {this, &HomeView::OnTapCell};
    pnlTimeBonus->onSelectTimeBonus = Relay(onShowTimeBonus);
    btnWorldSlot->onClick.Add(this, [this] {
        // A closed button still takes taps, but answers with a hint instead of the slot list.
        if (btnWorldSlot->IsCloseFunction())
            onShowHint(btnWorldSlot->GetObject().Position(), AppRes::ToText(AppRes::Str::msg_use_world_slot));
        else
            onShowWorldSlot();
    });
}

// Hides the explore hint for as long as the map action lasts, then puts it back as it was: a hint
// that was already hidden stays hidden. The callback must be built before the `Hide` call, since
// it records the visibility at that moment.
void HomeView::OnTapCell(engine::Vec3 position, const MapAreaInfo& area, OnMapActionDone onDone) {
    const auto restoreHint = [this, onDone, wasShown = pnlExploreHint->IsVisible()](WorldMap::ActionType action) {
        pnlExploreHint->SetIsVisible(wasShown);
        onDone(action);
    };
    pnlExploreHint->Hide();
    onMapAction(position, area, {this, restoreHint});
}

void HomeView::SetWorldMapInfo(const WorldFullInfo& worldFullInfo, int lastMapNo) {
    pnlWorldMap->SetWorldMapInfo(worldFullInfo, lastMapNo);
    // The map needs the new info before it is asked about the hive, or the answer would describe
    // the earlier map.
    if (pnlWorldMap->IsEnemyHiveVisible())
        TutorialManager::Instance().UnlockTutoStep(TutorialStep::Tuto_Result01);
}

void HomeView::SetWorldMapPointUpEffect(int fromNo, int toNo, bool isPlaySound) {
    pnlWorldMap->SetPointUpEffect(fromNo, toNo, isPlaySound);
}

void HomeView::SetWorldMapPointUpEffect(int mapNo, bool isPlaySound) {
    pnlWorldMap->SetPointUpEffect(mapNo, isPlaySound);
}

void HomeView::SetWorldMapPointDownEffect(int mapNo, bool isPlaySound) {
    pnlWorldMap->SetPointDownEffect(mapNo, isPlaySound);
}

void HomeView::ChangeMapState(const DBTMap& map) {
    pnlWorldMap->ChangeMapState(map);
}

void HomeView::BuildMapBuilding(const DBTMap& map, const DBMBuild& building) {
    pnlWorldMap->BuildMapBuilding(map, building);
}

void HomeView::ScrapMapBuilding(const DBTMap& map) {
    pnlWorldMap->ScrapMapBuilding(map);
}

void HomeView::BuildMapRoad(int map1No, int map2No) {
    pnlWorldMap->BuildMapRoad(map1No, map2No);
}

void HomeView::PopMaterial(const DBTMap& map, const DropMaterialInfo& material) {
    pnlWorldMap->PopMaterial(map, material);
}

void HomeView::HidePopMaterial(const DBTMap& map) {
    pnlWorldMap->HidePopMaterial(map);
}

void HomeView::HideAllPopMaterial() {
    pnlWorldMap->HideAllPopMaterial();
}

void HomeView::SetBossPop(const DBTMap& map) {
    pnlWorldMap->SetBossPop(map);
}

void HomeView::SetExistPresent(bool exist) {
    btnPresent->SetIsNoticeVisible(exist);
}

void HomeView::SetExistQuestAchieved(bool exist) {
    btnQuest->SetIsNoticeVisible(exist);
}

// Keeps three cases apart: a beginner quest, another quest, and none. The value must be set before
// the last call, which decides whether the panel shows. Without a quest the panel's contents are
// left as they were.
void HomeView::SetPickupQuest(const std::optional<QuestInfo>& quest) {
    m_IsPickupBeginner = quest ? std::optional(quest->m_quest.IsBeginnerQuest()) : std::nullopt;
    // The panel reports text and then position, while `onShowHint` takes the position first.
    if (quest)
        pnlPickupQuest->SetQuestInfo(
            *quest, {}, {this, [this](const std::string& text, engine::Vec3 at) { onShowHint(at, text); }});
    ShowPickupQuestIfFree();
}

// A notice needs an unlocked feature: (false, true) gives a closed button without a notice. The
// button itself stays on the screen, so that it can explain the lock.
void HomeView::SetWorldSlotState(bool isUnlocked, bool isNotice) {
    btnWorldSlot->SetIsCloseFunction(!isUnlocked);
    btnWorldSlot->SetIsNoticeVisible(isUnlocked && isNotice);
}

// Unlike the slot button, this one disappears while locked.
void HomeView::SetUnlockDungeon(bool isUnlocked, bool isNotice) {
    btnDungeon->SetIsVisible(isUnlocked);
    btnDungeon->SetIsNoticeVisible(isUnlocked && isNotice);
}

void HomeView::SetTimeBonusInfo(const std::optional<TimeBonusInfo>& timeBonusInfo, bool isReadyAd) {
    pnlTimeBonus->SetTimeBonusInfo(timeBonusInfo, isReadyAd);
}

// Takes a question rather than an answer, so that a panel without a bonus costs no query.
void HomeView::RefreshTimeBonusAd(const AdQuery& isReadyAd) {
    if (pnlTimeBonus->ExistTimeBonus())
        pnlTimeBonus->RefreshTimeBonus(isReadyAd());
}
