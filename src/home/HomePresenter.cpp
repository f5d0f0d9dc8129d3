/*
 * Brings the home scene up, from wired events to a town that waits for a tap. The first activation
 * connects the events to the presenter; the start-up routine then fills the town from the models,
 * checks the player in on a new day, and reports success or failure. SetupTown leaves the login
 * bonus, the quests and the industries in fields that later steps read, so it has to run before
 * them. Game time still stands at the end, until the steps that follow onStartPlay release it.
 */
#include "home/HomePresenter.h"

#include "app/AppManager.h"
#include "app/AppText.h"
#include "app/AppTime.h"
#include "app/CameraManager.h"
#include "app/SoundPlayer.h"
#include "app/TimeUtil.h"
#include "data/AppModel.h"
#include "data/DBModel.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "home/town/HomeStage.h"
#include "rules/player/CharacterModel.h"
#include "rules/player/IndustryModel.h"
#include "rules/player/InventoryModel.h"
#include "rules/player/UserModel.h"
#include "rules/progress/LoginBonusModel.h"
#include "rules/progress/PresentModel.h"
#include "rules/progress/QuestModel.h"
#include "rules/world/WorldModel.h"
#include "screens/boot/StandAlone.h"
#include "screens/tutorial/TutorialManager.h"
#include "services/KPILogModel.h"
#include "services/PurchaseModel.h"
#include "stage/driver/GameMaster.h"
#include "stage/scenery/Weather.h"

REGISTER_COMPONENT(HomePresenter);

void HomePresenter::Bind(engine::Fields& fields) {
    BIND(homeView, gameMaster, homeStage);
    BindPopups(fields);
}

void HomePresenter::OnFirstActive() {
    if (AppManager::Instance().IsReady())
        AppManager::ResetGameSpeed();
    if (IsStartStandAlone())
        BootStandAlone();
    SetupEvent();
}

void HomePresenter::OnStart() {
    StartRoutine(WaitForStartup());
}

engine::Routine HomePresenter::WaitForStartup() {
    SoundPlayer::StopSound(SoundPlayer::Track::BGM);
    CameraManager::Instance().ResetCamera();
    homeView->SetIsVisible(true);
    // Released further down, once the town is filled. A failed set-up returns with the lock still
    // on.
    homeView->Lock();
    SetViewLanguage(AppText::Instance().language());
    // Its first use connects the store, and until then a player who has removed the adverts is not known as one.
    PurchaseModel::Instance();
    co_await engine::NextFrame();

    // The scene loader waits for either outcome, so an error has to end as one of them.
    bool isReady = false;
    // isReady changes only when SetupTown returns, so an exception part-way counts as a failure,
    // just like a town without a party.
    engine::Guarded([&] { isReady = SetupTown(); });
    if (!isReady) {
        SetIsLoadFailure(true);
        co_return;
    }
    if (isTodayFirst) {
        // Guarded separately from the set-up, so that an error in the check-in does not keep a
        // loaded town from opening.
        engine::Guarded([this] { CheckInToday(); });
        co_await engine::NextFrame();
    }

    const bool isPlayFirst = AppModel::Instance().IsPlayFirst();
    engine::Guarded([this] {
        RefreshTimeBonus();
        RefreshShop();
    });
    HomeView::ShiftCamera(0);
    if (isPlayFirst)
        AppRes::Play(AppRes::BGM::InCamp, true);
    co_await engine::NextFrame();

    SetLoadProgress(1);
    homeView->Unlock();
    // The town can be seen, but its time stands until StartGameMaster lifts both this pause and
    // the time lock.
    gameMaster->SetIsPause(true);
    homeView->SetTimeLock(true);
    // Resumes a stopped scale only: 0 is resumed, while 1 or 2 is left as it is.
    if (engine::TimeScale() <= 0)
        AppManager::ResumeTimeScale();
    homeView->ShowTapToPlay(isPlayFirst);
    StartShowPrologue();
    StartRoutine(IntervalAction(1));
}

bool HomePresenter::SetupTown() {
    UserModel& users = UserModel::Instance();
    CharacterModel& characters = CharacterModel::Instance();
    WorldModel& worlds = WorldModel::Instance();
    QuestModel& quests = QuestModel::Instance();

    const PlayerStatusPtr player = users.GetPlayerStatus();
    // A copy, so the tests further down see the user as loaded, whatever RefreshTitles may change.
    const DBTUser user = player->user();
    // A party number of 0 or less is not passed to the character model; it gives no party, which
    // the next test turns into a load failure.
    const std::optional<PartyInfo> party =
        user.party_no > 0 ? characters.ApplyCurrentParty(user.party_no) : std::nullopt;
    // Tested before anything is shown, because the lines below use the party and the world without
    // asking again.
    if (!party || !worlds.currentWorld())
        return false;
    homeView->SetParty(user.gold, party->members());
    homeView->SetMergeable(characters.IsMergeable());

    const WorldFullInfo fullInfo = worlds.GetWorldFullInfo().value();
    const auto [world, master] = worlds.GetWorldInfo();
    worlds.SetupUnlockedWorld();
    homeView->SetWorldMapInfo(fullInfo, world.last_map_no);
    gameMaster->SetCharacters(player, party->members());
    homeView->SetWorldInfo(world);
    gameMaster->weather()->SetWeather(WeatherType(world.weather), world.RateInDay(), 0);
    homeStage->FadeArea(world.people, 0);
    homeView->SetWorldSlotState(worlds.IsExistClearedWorld(), worlds.CountWorldSlot() == 1);

    users.RefreshTitles();
    homeView->SetPlayerStatus(player);
    homeView->SetUnlockDungeon(worlds.IsUnlockedDungeon(), user.dungeon_max < 1);

    quests.SetWorldQuestRank(master.quest_rank);
    if (AppModel::Instance().IsPlayFirst())
        quests.CheckAlreadyAchieved(false);
    // Fills m_QuestInfos, which CheckInToday counts for the log.
    RefreshQuests();

    RefreshInventory(true);
    m_IndustryInfos = IndustryModel::Instance().GetIndustryInfos();
    worlds.SearchMaterialDropArea(world.world_id);
    homeView->SetIndustry(m_IndustryInfos, true);
    SetupStageIndustry(m_IndustryInfos);

    // Compares calendar days, not elapsed time: a last check at 23:50 and a visit at 00:05 make a
    // first visit after 15 minutes. The answer is kept in a field because CheckInToday records the
    // new time, and OnStartPlay still needs to know.
    isTodayFirst = !TimeUtil::IsSameDay(user.check_ut, AppTime::UnixTime());
    m_LoginBonus = LoginBonusModel::Instance().GetTodayBonus(isTodayFirst);
    return true;
}

// Takes the list by value, so filtering and sorting leave m_IndustryInfos in the order the view
// was given.
void HomePresenter::SetupStageIndustry(std::vector<IndustryInfo> industries) {
    // Has to come before the sort, which follows t_industry in each entry.
    std::erase_if(industries,
                  [](const IndustryInfo& each) { return !each.t_industry || !each.m_industry.IsCraftingKind(); });
    // Oldest contract first, with the id to settle ties: (100, id 7), (100, id 3), (50, id 9) are
    // placed as 9, 3, 7.
    std::ranges::sort(industries, {}, [](const IndustryInfo& each) {
        return std::pair(each.t_industry->contract_ut, each.t_industry->industry_id);
    });
    for (const IndustryInfo& each : industries)
        homeStage->AddStageBuilding(*each.t_industry, 0);
}

void HomePresenter::CheckInToday() {
    TutorialManager& tutorial = TutorialManager::Instance();
    UserModel& users = UserModel::Instance();
    // Stays on after this method. ShowFirstLoginBonus takes it off when the bonus popup closes, or
    // at once if there is no bonus.
    tutorial.SetIsLockTutorial(true);
    if (!m_LoginBonus.empty())
        LoginBonusModel::Instance().ObtainBonus(InventoryModel::Instance(), m_LoginBonus);
    PresentModel::Instance().CheckPresent();
    users.ModifyLoginCheck(AppTime::UnixTime());
    // One save after the bonus, the presents and the check-in time, so that the day is not written
    // as visited without its bonus.
    DBModel::Instance().Save();

    const WorldModel& worlds = WorldModel::Instance();
    KPILogModel::LogEventPlayerStats(
        users.GetUser().lv, worlds.currentWorld()->world_id, worlds.CountUnlockedWorlds(),
        worlds.CountWorldRecords(WorldModel::LimitRecord), CharacterModel::Instance().CountCharacters(),
        QuestModel::CountAchieved(m_QuestInfos, DBMQuest::QuestKind::Achievement),
        QuestModel::CountPickupAchieved(m_QuestInfos), int(users.GetPlayerStatus()->titles().size()));
    KPILogModel::LogEventTutorialStats(tutorial.CountDoneSteps(), tutorial.NowNeedStep());
}

void HomePresenter::SetViewLanguage(AppRes::Language language) {
    homeView->OnChangeLanguage(language);
    SetPopupLanguage(language);
}

void HomePresenter::SetupEvent() {
    CharacterModel::Instance().Startup();
    // The way into HomePresenterArrival.cpp: from here on, each step there calls the next.
    homeView->onStartPlay = {this, &HomePresenter::OnReviewGate};
    gameMaster->onPassedDay = {this, &HomePresenter::OnPassedDay};
    gameMaster->onPopBuilding = {this, &HomePresenter::OnPopBuilding};
    SetupEventMap();
    SetupEventCharacters();
    SetupEventGuild();
    SetupEventRewards();
    SetupEventWorlds();
    SetupEventSystem();
    SetupEventHints();
}
