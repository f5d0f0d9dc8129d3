#pragma once

#include "app/AppRes.h"
#include "app/ScenePresenter.h"
#include "data/AppModel.h"
#include "data/player/DBTBoss.h"
#include "rules/NoticeInfo.h"
#include "rules/world/DropMaterialInfo.h"
#include "stage/driver/IPlayScene.h"

class ConfigPopup;
class ConfirmMessagePopup;
class ConfirmPopup;
class ContinuePopup;
class ExploreResultPopup;
class GameMaster;
class HelpPopup;
class HintPopup;
class PlayView;
class RetireResultPopup;
class SpeedBuffConfirmPopup;
class StackPopup;
class TimeBonusAdConfirmPopup;
class TimeBonusPopup;
class TutoHintPopup;
class TutorialPopup;
class UIBasePopup;
struct DBMTimeBonus;
struct DBTMap;
struct DBTWorld;
struct DungeonInfo;
struct MapAreaInfo;
struct TimeBonusInfo;

/// Presents one run: a cell of the world, or one floor of the tower, as `AppModel::playAreaParams` says. What the run
/// finds stays here until an outcome banks it; the outcome writes what the home scene must know into the same record.
class PlayPresenter : public ScenePresenter<PlayPresenter>, public IPlayPresenter {
public:
    static constexpr float TimeDropDelay = 0.2f;
    static constexpr int CountAdExBonus = 2;
    static constexpr int ShotGoldCost = 10;

    void Bind(engine::Fields& fields) override;

    void OnStart() override;
    void OnResume() override;

    bool HasShotGold() const override { return m_Gold >= ShotGoldCost; }
    void ConsumeShotGold(int shotCount) override;
    void MoveInArea(float totalMove) override;

protected:
    void OnFirstActive() override;

private:
    /// The gold and the materials that a run brought in.
    struct Haul {
        int gold = 0;
        std::vector<DropMaterialInfo> drops;
    };

    // Start-up (PlayPresenter.cpp)
    engine::Routine WaitForStartup();
    void PrepareScreen();
    bool PrepareRun();
    bool SetupStage(const DBTWorld& world);
    void SetupTimeBonus();
    void SetupSpeedBuff();
    engine::Routine WaitForInterval(float period);
    static void ShiftCamera(float t);
    std::vector<UIBasePopup*> Popups() const;
    void SetViewLanguage(AppRes::Language language);
    void HideFloatingPopup();

    // Wiring (PlayPresenterEvents.cpp)
    void SetupViewEvents();
    void SetupPopupEvents();
    void SetupStageEvents();
    /// The slots that only one scene can hold at a time.
    void TakeSharedEvents();
    void OnShare();
    void OnTutoHint(engine::Vec3 position);
    void OnChangeSetting(const SystemSetting& setting, bool isDeviceSetting);

    // Rewards during the run (PlayPresenterRewards.cpp)
    void OnGetCoin(int coins, engine::Vec3 position);
    void OnKillEnemy(int enemyId, engine::Vec3 position, bool isStampede);
    void OnHitEnemy(int enemyId, engine::Vec3 position, bool isFirstHit);
    void AddMaterialDropEffect(engine::Vec3 position, const DropMaterialInfo& drop, float delay);
    void OnShowTimeBonus(engine::Vec3 position, const TimeBonusInfo& info);
    void OfferTimeBonusAgain(engine::Vec3 position, const DBMTimeBonus& bonus);
    void OnShowObtainTimeBonusReward(engine::Vec3 position, const DBMTimeBonus& bonus, bool isCountUp);
    static void OnObtainTimeBonusReward(const DBMTimeBonus& bonus, bool isCountUp);
    void OnShowUnlockFast();
    void StartSpeedBuff(bool useGem);

    // A run that is lost or given up (PlayPresenterDefeat.cpp)
    void OnPlayerDying();
    void OfferAdContinue();
    void OfferGemContinue();
    void Revive();
    void KeepContinueUsed();
    void OnFailureExplore();
    void OnRetire();
    void OnRetireResult(bool isFailed);
    void RecordBossEscape();

    // A run that is won (PlayPresenterVictory.cpp)
    void OnGoalArea(const MapAreaInfo& areaInfo, engine::Vec3 position);
    void OnGoalFloor(const DungeonInfo& floor);
    /// `onWon` writes and saves the win as the result shows, its haul banked once; `onFinish` runs once the result has
    /// closed and the doubling, if chosen, has been banked.
    void OnShowExploreResult(const engine::Callback<>& onWon, const engine::Callback<>& onFinish);
    engine::Routine WaitForLandedDrops(engine::Callback<> onWon, engine::Callback<> onFinish);
    void ShowExploreResult(const engine::Callback<>& onWon, const engine::Callback<>& onFinish);
    /// Adds `rate` times the haul to the player's gold and materials, and counts it for the quests and the world.
    static void BankHaul(const Haul& haul, int rate);
    static void SaveWhatTheCloseBanked();
    void OnFinishExplore(const MapAreaInfo& areaInfo);
    void WinArea(const DBTMap& map);
    void FinishArea();
    static void UnlockArea(const DBTMap& map);
    /// A save floor counts only when the climb did not start on it.
    bool CountsAsSaveFloor(const DungeonInfo& floor) const;
    void WinFloor(const DungeonInfo& floor);
    void OnFinishFloor(const DungeonInfo& floor);
    /// False, and nothing else, when none may be shown.
    bool ShowInterstitialBefore(const char* sceneName);

    // What all outcomes share (PlayPresenter.cpp)
    /// False when another outcome came first.
    bool BeginOutcome();
    void FullRecover(bool isCureEffect);
    /// Writes the user and the party to the tables as `FullRecover` leaves them, leaving the party in play as it is.
    static void WriteRecoveredParty();
    void SavePlaySpeed(bool isOnlyMemory) const;
    void LoadScene(const char* sceneName);

    engine::Handle<PlayView> playView;
    engine::Handle<StackPopup> stackPopup;
    engine::Handle<ExploreResultPopup> exploreResultPopup;
    engine::Handle<TimeBonusPopup> timeBonusPopup;
    engine::Handle<TimeBonusAdConfirmPopup> timeBonusAdConfirmPopup;
    engine::Handle<ContinuePopup> continuePopup;
    engine::Handle<RetireResultPopup> retireResultPopup;
    engine::Handle<SpeedBuffConfirmPopup> speedBuffConfirmPopup;
    engine::Handle<ConfigPopup> configPopup;
    engine::Handle<HelpPopup> helpPopup;
    engine::Handle<HintPopup> hintPopup;
    engine::Handle<ConfirmPopup> confirmPopup;
    engine::Handle<ConfirmMessagePopup> confirmMessagePopup;
    engine::Handle<TutorialPopup> tutorialPopup;
    engine::Handle<TutoHintPopup> tutoHintPopup;
    engine::Handle<GameMaster> gameMaster;

    AppModel::PlayAreaParams m_Params;
    /// The materials and the gold that have been picked up and not yet banked.
    std::vector<DropMaterialInfo> m_Stack;
    /// The boss that the won area's win beat, for the finish to report.
    std::optional<DBTBoss> m_BeatenBoss;
    /// Notices of the win, written as its result showed, for when the result closes.
    std::vector<NoticeInfo> m_HeldNotices;
    /// Drops on their way to the stack button, which join `m_Stack` when they land.
    int m_DropsInFlight = 0;
    int m_Gold = 0;
    bool IsContinueUsed = false;
    /// The pause menu is open.
    bool IsPaused = false;
    bool m_HasOutcome = false;
};
