/*
 * Takes a run from a freshly activated scene to play, and holds the steps that outcomes share.
 * OnFirstActive wires the handlers behind a locked view, then WaitForStartup prepares the screen,
 * the run, the camera and the music over several frames before it unlocks the view and lets the
 * stage move. The run's parameters are copied into m_Params first, because the stage, the banner
 * and the drop rules read them from there. After that, WaitForInterval feeds the stage periodic
 * ticks. An outcome enters through BeginOutcome, which lets one of them through.
 */
#include "play/PlayPresenter.h"

#include "app/AppManager.h"
#include "app/AppText.h"
#include "app/CameraManager.h"
#include "app/SoundPlayer.h"
#include "data/DBModel.h"
#include "engine/core/Errors.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "play/PlayView.h"
#include "play/popups/ContinuePopup.h"
#include "play/popups/ExploreResultPopup.h"
#include "play/popups/RetireResultPopup.h"
#include "play/popups/SpeedBuffConfirmPopup.h"
#include "play/popups/StackPopup.h"
#include "rules/player/BuffTimeModel.h"
#include "rules/player/CharacterModel.h"
#include "rules/player/LifeFraction.h"
#include "rules/player/UserModel.h"
#include "rules/progress/TimeBonusModel.h"
#include "rules/world/WorldModel.h"
#include "screens/boot/StandAlone.h"
#include "screens/help/HelpPopup.h"
#include "screens/hint/HintPopup.h"
#include "screens/settings/ConfigPopup.h"
#include "screens/timebonus/TimeBonusAdConfirmPopup.h"
#include "screens/timebonus/TimeBonusPopup.h"
#include "screens/tutorial/TutoHintPopup.h"
#include "screens/tutorial/TutorialPopup.h"
#include "services/AdModel.h"
#include "stage/driver/GameMaster.h"
#include "stage/scenery/AttractCamera2D.h"
#include "stage/scenery/Weather.h"
#include "ui/panels/ConfirmMessagePopup.h"
#include "ui/panels/ConfirmPopup.h"

namespace {

constexpr float IntervalPeriod = 1;

// Works on the shared status objects themselves, so whoever holds the same members sees them
// rested.
void RestParty(const CharaStatusList& members) {
    for (const CharaStatusPtr& member : members) {
        member->FullCureLife();
        member->RefreshState();
    }
}

} // namespace

REGISTER_COMPONENT(PlayPresenter);

void PlayPresenter::Bind(engine::Fields& fields) {
    BIND(playView, stackPopup, exploreResultPopup, timeBonusPopup, timeBonusAdConfirmPopup, continuePopup,
         retireResultPopup, speedBuffConfirmPopup, configPopup, helpPopup, hintPopup, confirmPopup, confirmMessagePopup,
         tutorialPopup, tutoHintPopup, gameMaster);
}

void PlayPresenter::OnFirstActive() {
    if (AppManager::Instance().IsReady())
        AppManager::ResetGameSpeed();
    if (IsStartStandAlone())
        BootStandAlone();
    CharacterModel::Instance().Startup();

    // The start-up begins only some frames from now.
    playView->Lock();
    SetupViewEvents();
    SetupPopupEvents();
    SetupStageEvents();
    TakeSharedEvents();
}

void PlayPresenter::OnStart() {
    StartRoutine(WaitForStartup());
}

// Opens the pause menu when the app comes back, unless it is open already. OnShare also calls this
// once sharing is done.
void PlayPresenter::OnResume() {
    if (!IsPaused)
        playView->EnterPause();
}

// The frame waits split the work, so the scene can draw between the steps. Until the last lines
// the view stays locked and the stage paused, and a failed preparation leaves both that way.
engine::Routine PlayPresenter::WaitForStartup() {
    m_Params = AppModel::Instance().playAreaParams();
    // A climb to the next floor keeps its music: it is neither stopped here nor started again
    // below.
    const bool isNextFloor = AppModel::Instance().IsTowerNextFloor();
    if (!isNextFloor)
        SoundPlayer::StopSound(SoundPlayer::Track::BGM);
    PrepareScreen();
    co_await engine::NextFrame();

    // An error must reach the scene loader as a failure, or it would wait for ever.
    bool isPrepared = false;
    // The flag turns true only if PrepareRun returns true, so an error inside it and a plain
    // refusal both end in the load failure below.
    engine::Guarded([&] { isPrepared = PrepareRun(); });
    if (!isPrepared) {
        SetIsLoadFailure(true);
        co_return;
    }
    co_await engine::NextFrame();

    ShiftCamera(0);
    if (!isNextFloor)
        AppRes::Play(AppRes::BGM::Explore, true);
    co_await engine::NextFrame();

    SetLoadProgress(1);
    // A level above 0 means a tower floor; a cell of the world gets no banner.
    if (m_Params.towerLv > 0)
        playView->ShowFloorLv(m_Params.towerLv, {});
    playView->Unlock();
    // The stage starts to move only now, when it has its map, characters, bonus and buff, and the
    // player can already give input.
    gameMaster->SetIsPause(false);
    StartRoutine(WaitForInterval(IntervalPeriod));
}

// Puts the scene in a neutral state before any run data is read: camera reset, popups hidden, and
// the stage paused and not finished. WaitForStartup undoes the lock and the pause.
void PlayPresenter::PrepareScreen() {
    CameraManager::Instance().ResetCamera();
    playView->Show();
    playView->Lock();
    gameMaster->SetIsPause(true);
    gameMaster->SetIsFinished(false);
    for (UIBasePopup* popup : Popups())
        popup->SetIsVisible(false);
    SetViewLanguage(AppText::Instance().language());
}

// Clears what the last run left, shows the party and then builds the stage. Returns false when
// there is no current world or the stage cannot be set up.
bool PlayPresenter::PrepareRun() {
    m_Gold = 0;
    m_Stack.clear();
    // Taken from the parameters, not reset to false: a continue already marked there makes
    // OnPlayerDying skip both offers and go straight to failure.
    IsContinueUsed = m_Params.isContinueUsed;

    UserModel& user = UserModel::Instance();
    const PlayerStatusPtr player = user.GetPlayerStatus();
    const std::optional<PartyInfo> party = CharacterModel::Instance().ApplyCurrentParty(user.GetUser().party_no);
    // Without a party the list is empty, and the view and the stage are both given that empty
    // list.
    const CharaStatusList members = party ? party->members() : CharaStatusList();
    // Only a fresh start heals. On the next floor of a climb, the player and the party go on with
    // the life they have left.
    if (!AppModel::Instance().IsTowerNextFloor()) {
        user.FullCureLife();
        RestParty(members);
    }

    playView->SetLifeGauge(*player);
    playView->SetParty(members);
    playView->SetGold(0);
    playView->SetDropStack(0);
    playView->SetAutoMove(AppModel::Instance().systemSetting().isAutoMove);

    const std::optional<DBTWorld>& world = WorldModel::Instance().currentWorld();
    if (!world || !SetupStage(*world))
        return false;
    // The characters follow the stage set-up, so they are not handed over when it fails.
    gameMaster->SetCharacters(player, members);
    SetupTimeBonus();
    SetupSpeedBuff();
    return true;
}

// A map number other than 0 selects a cell of the world; 0 selects the tower floor given by
// towerLv. With mapNo 0 and towerLv 12, the world is ignored and floor 12 is looked up.
bool PlayPresenter::SetupStage(const DBTWorld& world) {
    if (m_Params.mapNo != 0) {
        if (!gameMaster->SetupPlayStage(world, m_Params.mapNo))
            return false;
        gameMaster->weather()->SetWeather(static_cast<WeatherType>(world.weather), world.RateInDay(), 0);
        return true;
    }

    const std::optional<DungeonInfo> floor = WorldModel::GetDungeonInfo(m_Params.towerLv);
    if (!floor || !gameMaster->SetupTowerStage(*floor))
        return false;
    // A boss floor is shown in red weather whatever its own weather type says.
    const auto weather = floor->IsBossFloor() ? WeatherType::Red : static_cast<WeatherType>(floor->dungeon.wt_type);
    gameMaster->weather()->SetWeather(weather, 0, 0);
    return true;
}

// IsAppear is told whether an ad can be used, so the answer may depend on it. The else branch
// matters too, as it clears a bonus the stage might still hold.
void PlayPresenter::SetupTimeBonus() {
    const bool isReadyAd = AdModel::Instance().CanUseAd(AdModel::AdType::TimeBonus);
    const std::optional<TimeBonusInfo> bonus = TimeBonusModel::Instance().GetNextBonus();
    if (bonus && bonus->IsAppear(isReadyAd))
        gameMaster->SetTimeBonus(*bonus);
    else
        gameMaster->UnsetTimeBonus();
}

void PlayPresenter::SetupSpeedBuff() {
    const std::optional<BuffTimeInfo> buff = BuffTimeModel::Instance().GetBuffTimeInfo(DBMBuffTime::BuffType::SpeedUp);
    // Passed on even when empty, so the stage is told that there is no buff before this returns.
    gameMaster->SetSpeedBuff(buff);
    if (!buff)
        return;
    playView->SetSpeedBuff(*buff);
    // The stored speed is restored only under this condition, and the view and the stage get the
    // same value so that the button matches the real speed.
    if (buff->InActive()) {
        const auto speed = static_cast<AppDef::PlaySpeed>(AppModel::Instance().systemSetting().playSpeed);
        playView->SetPlaySpeed(speed);
        gameMaster->SetPlaySpeed(speed);
    }
}

// Ticks the stage about once per period with the game time that really passed. The loop has no
// exit of its own.
engine::Routine PlayPresenter::WaitForInterval(float period) {
    for (double last = engine::GameTime();;) {
        co_await engine::Seconds(period);
        const double now = engine::GameTime();
        // The exchange moves `last` forward on every pass, also when the tick below is skipped.
        // Waking at 10.0, 11.0 (paused) and 12.1 therefore delivers 1.1 at the end, not 2.1.
        const auto deltaTime = static_cast<float>(now - std::exchange(last, now));
        if (engine::TimeScale() > 0 && !gameMaster->IsPause())
            engine::Guarded([&] { gameMaster->OnIntervalInPlay(deltaTime); });
    }
}

// Blends the camera offset from normal at 0 to shifted at 1, and clamps values outside that range.
// ForceAdjust comes last so that it works with the new size and offset.
void PlayPresenter::ShiftCamera(float t) {
    AttractCamera2D& camera = AttractCamera2D::Instance();
    camera.SetOrthographicSize(AppManager::WorldCameraViewSize());
    camera.SetOffset(
        engine::Lerp(AppManager::WorldCameraNormalOffset(), AppManager::WorldCameraShiftOffset(), engine::Clamp01(t)));
    camera.ForceAdjust();
}

// A popup in this list is hidden at start-up and told of language changes. The confirm, confirm
// message, tutorial and tutorial hint popups are not in it.
std::vector<UIBasePopup*> PlayPresenter::Popups() const {
    return {stackPopup,    exploreResultPopup, timeBonusPopup,        timeBonusAdConfirmPopup,
            continuePopup, retireResultPopup,  speedBuffConfirmPopup, configPopup,
            helpPopup,     hintPopup};
}

void PlayPresenter::SetViewLanguage(AppRes::Language language) {
    playView->OnChangeLanguage(language);
    for (UIBasePopup* popup : Popups())
        popup->OnChangeLanguage(language);
}

void PlayPresenter::HideFloatingPopup() {
    if (hintPopup->IsVisible())
        hintPopup->Hide();
    if (tutoHintPopup->IsVisible())
        tutoHintPopup->Hide();
}

// Reads and sets the flag in one step. If the player retires and then dies, the second call gets
// false and touches nothing. The winner closes the pause menu's way in and clears floating hints
// before any result shows.
bool PlayPresenter::BeginOutcome() {
    if (std::exchange(m_HasOutcome, true))
        return false;
    playView->ForbidPause();
    gameMaster->FadeOutTimeBonus();
    HideFloatingPopup();
    return true;
}

// With the effect, the party is healed through the stage and a sound plays. Without it, the
// members are healed directly in the model, as for a result that is about to leave the scene.
void PlayPresenter::FullRecover(bool isCureEffect) {
    UserModel& user = UserModel::Instance();
    user.FullCureLife();
    if (isCureEffect) {
        gameMaster->FullCureGuards();
        AppRes::Play(AppRes::Sound::Cure);
    } else if (const std::optional<PartyInfo> party = CharacterModel::Instance().GetParty(user.GetUser().party_no)) {
        RestParty(party->members());
    }
}

// Changes copies of the rows, which is why the members in play keep their current life. Nothing is
// saved here; that step stays with the caller.
void PlayPresenter::WriteRecoveredParty() {
    UserModel& user = UserModel::Instance();
    DBTUser recovered = user.GetUser();
    recovered.life_now = LifeFraction::Full;
    DBModel::Instance().dbTUserCache().Upsert(recovered);
    const std::optional<PartyInfo> party = CharacterModel::Instance().GetParty(recovered.party_no);
    // A missing party yields an empty list, so then only the user's row is written.
    for (const CharaStatusPtr& member : party ? party->members() : CharaStatusList()) {
        DBTCharacter row = member->tCharacter();
        row.life_now = LifeFraction::Full;
        row.SetLifeState(DBTCharacter::LifeState::Active);
        DBModel::Instance().dbTCharacterCache().Upsert(row);
    }
}

void PlayPresenter::SavePlaySpeed(bool isOnlyMemory) const {
    AppModel::Instance().SavePlaySpeed(static_cast<int>(gameMaster->playSpeed()), isOnlyMemory);
}

void PlayPresenter::LoadScene(const char* sceneName) {
    SceneLoader::Load(sceneName, {this, &PlayPresenter::TakeSharedEvents});
}
