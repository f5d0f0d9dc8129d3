#include "app/Saturate.h"
#include "app/TimeEvent.h"
#include "data/DBModel.h"
#include "engine/core/Time.h"
#include "play/PlayPresenter.h"
#include "play/PlayView.h"
#include "play/popups/ExploreResultPopup.h"
#include "rules/NoticeManager.h"
#include "rules/SavePlayer.h"
#include "rules/player/MaterialModel.h"
#include "rules/player/UserModel.h"
#include "rules/progress/QuestModel.h"
#include "rules/world/WorldModel.h"
#include "screens/tutorial/TutorialManager.h"
#include "services/AdModel.h"
#include "services/FirebaseModel.h"
#include "services/KPILogModel.h"
#include "services/RewardedAdFlow.h"
#include "stage/driver/GameMaster.h"
#include "ui/base/PausedOpen.h"

using AdType = AdModel::AdType;

namespace {

/// A new player is spared interstitials and the review prompt for this long.
constexpr int TimeBeforePrompts = TimeUtil::HourSecond;
constexpr float WaitFloorCure = 1.5f;
/// Real seconds; a drop's flight takes about two.
constexpr float MaxWaitDrops = 5;

} // namespace

void PlayPresenter::OnGoalArea(const MapAreaInfo& areaInfo, engine::Vec3 position) {
    if (!BeginOutcome())
        return;
    AppManager::ResetGameSpeed();

    if (areaInfo.area) {
        const PlayerStatusPtr player = UserModel::Instance().GetPlayerStatus();
        const std::vector<DropMaterialInfo> drops =
            WorldModel::PickupAreaDrops(areaInfo.map.area_id, player->DropCount(), player->ExtendDropRate());
        for (size_t i = 0; i < drops.size(); ++i)
            AddMaterialDropEffect(position, drops[i], static_cast<float>(i) * TimeDropDelay);
    }
    playView->PlayVictoryDemo({this, [this, areaInfo] { OnFinishExplore(areaInfo); }});
}

void PlayPresenter::OnGoalFloor(const DungeonInfo& floor) {
    if (!BeginOutcome())
        return;

    const auto showResult = [this, floor] {
        OnShowExploreResult({this, [this, floor] { WinFloor(floor); }},
                            {this, [this, floor] { OnFinishFloor(floor); }});
    };
    const auto onDemoEnd = [this, floor, showResult] {
        if (!floor.IsSaveFloor())
            return showResult();
        gameMaster->PlayDemoFloorCure();
        FullRecover(true);
        TimeEvent::DelayCall(WaitFloorCure, {this, showResult});
    };
    playView->PlayDungeonVictoryDemo({this, onDemoEnd});
}

void PlayPresenter::OnFinishExplore(const MapAreaInfo& areaInfo) {
    OnShowExploreResult({this, [this, map = areaInfo.map] { WinArea(map); }}, {this, [this] { FinishArea(); }});
}

void PlayPresenter::OnShowExploreResult(const engine::Callback<>& onWon, const engine::Callback<>& onFinish) {
    StartRoutine(WaitForLandedDrops(onWon, onFinish));
}

engine::Routine PlayPresenter::WaitForLandedDrops(engine::Callback<> onWon, engine::Callback<> onFinish) {
    // The demo of a tower floor is shorter than the flight of the last enemy's drop, which the result would leave
    // out while banking it. The wait is bounded, for a flight that never lands.
    const double deadline = engine::RealTime() + MaxWaitDrops;
    co_await engine::Until([this, deadline] { return m_DropsInFlight == 0 || engine::RealTime() >= deadline; });
    ShowExploreResult(onWon, onFinish);
}

void PlayPresenter::ShowExploreResult(const engine::Callback<>& onWon, const engine::Callback<>& onFinish) {
    using DoneAction = ExploreResultPopup::DoneAction;
    // The win is banked and saved as its result shows, so that a game ended on this screen keeps it. The haul counts
    // once now; the doubling, chosen later, adds it once more.
    const Haul haul{std::exchange(m_Gold, 0), std::exchange(m_Stack, {})};
    // What the win tells the quests shows as the result closes, as it did when the win was written then.
    NoticeManager& notices = NoticeManager::Instance();
    const auto hold = [this](const NoticeInfo& notice) { m_HeldNotices.push_back(notice); };
    const engine::Callback<const NoticeInfo&> receiver = std::exchange(notices.onPushNotice, {this, hold});
    BankHaul(haul, 1);
    onWon();
    notices.onPushNotice = receiver;
    // The party's records were just written; the stage runs on until the next scene and may no longer wear them.
    gameMaster->SparePlayerSide();

    const auto finish = [this, haul, onFinish](bool isDoubled) {
        for (const NoticeInfo& notice : std::exchange(m_HeldNotices, {}))
            NoticeManager::Instance().onPushNotice(notice);
        if (isDoubled)
            BankHaul(haul, CountAdExBonus - 1);
        // A drop that landed after the result had shown counts at the chosen rate, as the result's own do.
        BankHaul({std::exchange(m_Gold, 0), std::exchange(m_Stack, {})}, isDoubled ? CountAdExBonus : 1);
        onFinish();
    };
    const auto onClose = [this, finish](DoneAction answer) {
        if (answer == DoneAction::AdView)
            return RewardedAdFlow::Run(AdType::ExBonus, *playView, {this, finish});
        if (answer == DoneAction::GetExBonus)
            AdModel::Instance().RecordAdTime(AdType::ExBonus);
        finish(answer == DoneAction::GetExBonus);
    };
    const bool canExBonus =
        AdModel::Instance().CanUseAd(AdType::ExBonus) && TutorialManager::Instance().IsStartupTutorialEnded();
    exploreResultPopup->ShowResult(playView, haul.gold, haul.drops, canExBonus, AppModel::IsFreeAd(),
                                   PausedOpen(this, onClose));
}

void PlayPresenter::SaveWhatTheCloseBanked() {
    // The doubling, a late drop, or the record of an advert watched for the result. A save draws its envelope's key
    // from the game's random numbers, so one that is not needed is not made.
    if (DBModel::Instance().HasUnsavedChanges())
        DBModel::Instance().Save();
}

void PlayPresenter::BankHaul(const Haul& haul, int rate) {
    int total = 0;
    for (const DropMaterialInfo& drop : haul.drops) {
        const int materialId = drop.m_material.material_id;
        const int count = SaturateMul(rate, drop.count);
        MaterialModel::Instance().AddMaterial(materialId, count);
        QuestModel::Instance().OnObtainMaterialByExplore(materialId, count);
        QuestModel::Instance().OnObtainMaterialAny(materialId, count);
        total = SaturateAdd(total, count);
    }
    if (total > 0)
        WorldModel::Instance().AddMaterialCount(total);
    UserModel::Instance().AddGold(int64_t{rate} * haul.gold);
}

void PlayPresenter::WinArea(const DBTMap& map) {
    WorldModel& world = WorldModel::Instance();
    world.SetLastMapNo(map.no);
    world.SkipTime(WorldModel::SkipTimeExplore, 1);
    if (map.IsLocked())
        UnlockArea(map);

    m_BeatenBoss = map.IsBoss() ? world.BeatBoss(map.no) : std::nullopt;
    if (m_BeatenBoss) {
        AppModel::Instance().SetBeatBoss(m_BeatenBoss->enemy_id);
        QuestModel::Instance().OnBeatBoss(m_BeatenBoss->enemy_id);
    }
    // The party is saved recovered, and recovers on the stage only as the result closes, as it always has.
    WritePlayerBack();
    WriteRecoveredParty();
    DBModel::Instance().Save();
    SavePlaySpeed(false);
}

void PlayPresenter::FinishArea() {
    FullRecover(false);
    // Gold that the close banked wrote the user back as the run had left it, so the recovered party goes with it.
    if (DBModel::Instance().HasUnsavedChanges())
        WritePlayerBack();
    SaveWhatTheCloseBanked();
    if (m_BeatenBoss) {
        FirebaseModel::LogEventBeatBoss(m_BeatenBoss->enemy_id, m_BeatenBoss->lv);
        KPILogModel::LogEventBeatBoss(m_BeatenBoss->enemy_id);
    }
    if (TutorialManager::Instance().IsTutorialEnded() && UserModel::Instance().IsPassTimeFromStart(TimeBeforePrompts) &&
        !gameMaster->IsActiveSpeedBuff()) {
        if (ShowInterstitialBefore("Home"))
            return;
        if (AppModel::Instance().IsReviewable())
            AppModel::Instance().ReserveReview();
    }
    LoadScene("Home");
}

void PlayPresenter::UnlockArea(const DBTMap& map) {
    WorldModel& world = WorldModel::Instance();
    TutorialManager& tutorial = TutorialManager::Instance();
    QuestModel::Instance().OnExploredArea();
    world.UnlockMap(map);

    const bool isLiberated = map.IsEnemyHive() && world.IsFinished();
    bool isFirstLiberation = false;
    if (isLiberated) {
        QuestModel::Instance().OnLiberateWorld(world.currentWorld()->world_id);
        isFirstLiberation = world.LiberateWorld();
        tutorial.UnlockTutoStep(TutorialStep::Tuto_Result02);
    }
    if (!tutorial.IsStartupTutorialEnded())
        tutorial.UnlockTutoStep(TutorialStep::Tuto_Explore05);
    AppModel::Instance().SetUnlockAreaParams(isLiberated, isFirstLiberation);
}

bool PlayPresenter::CountsAsSaveFloor(const DungeonInfo& floor) const {
    return m_Params.startLv < floor.towerLv && floor.IsSaveFloor();
}

void PlayPresenter::WinFloor(const DungeonInfo& floor) {
    if (UserModel::Instance().UpsertTowerLv(floor.towerLv, CountsAsSaveFloor(floor)))
        FirebaseModel::LogEventTowerLv(floor.towerLv);
    // The floor's kills count now, as an area's do, so that the quests show them at home and a killed process keeps
    // them. The rest of what an area's win writes back stays out: the party's worn life is for the next floor only.
    QuestModel::Instance().UpsertCurrentQuestAchieve();
    DBModel::Instance().Save();
    SavePlaySpeed(true);
}

void PlayPresenter::OnFinishFloor(const DungeonInfo& floor) {
    SaveWhatTheCloseBanked();
    AppModel::Instance().SetNextTowerLv(floor.towerLv + 1);
    if (TutorialManager::Instance().IsTutorialEnded() && CountsAsSaveFloor(floor) && ShowInterstitialBefore("Next"))
        return;
    LoadScene("Next");
}

bool PlayPresenter::ShowInterstitialBefore(const char* sceneName) {
    const auto onClose = [this, sceneName] {
        playView->Unlock();
        LoadScene(sceneName);
    };
    AdModel& ads = AdModel::Instance();
    if (AppModel::IsFreeAd() || !ads.CanUseInterstitialAd())
        return false;
    // Locked first: an advert that reports its close at once must find the view to unlock, not lock it afterwards.
    playView->Lock();
    if (ads.ShowInterstitialAd({this, onClose}))
        return true;
    playView->Unlock();
    return false;
}
