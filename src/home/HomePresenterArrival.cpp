/*
 * Leads from the title to a running town through optional steps: review, login bonus, liberation
 * and the offer of a character. Each step either goes straight on or hands a callback to a popup,
 * and control comes back through that callback. The chain ends in the start lambda of
 * StartGameMaster, which lifts the pause, the time lock and the held lock of the view. A new
 * branch must therefore call its callback on every way out, or the town stays locked.
 */
#include "app/SoundPlayer.h"
#include "app/TimeEvent.h"
#include "data/AppModel.h"
#include "data/DBModel.h"
#include "home/HomePresenter.h"
#include "rules/NoticeManager.h"
#include "rules/player/CharacterModel.h"
#include "rules/progress/LootBoxModel.h"
#include "rules/progress/PresentModel.h"
#include "rules/world/WorldModel.h"
#include "screens/character/CharaDropEventPopup.h"
#include "screens/character/CharaJoinPopup.h"
#include "screens/loginbonus/LoginBonusPopup.h"
#include "screens/loginbonus/LoginBonusRewardPopup.h"
#include "screens/tutorial/TutorialManager.h"
#include "screens/world/WorldLiberatePopup.h"
#include "services/AdModel.h"
#include "services/FirebaseModel.h"
#include "services/KPILogModel.h"
#include "services/ReviewPopup.h"
#include "services/RewardedAdFlow.h"
#include "stage/driver/GameMaster.h"
#include "ui/base/PausedOpen.h"

namespace {

/// The text keys of all that the first liberation of the current world opens.
std::vector<std::string> UnlockedByLiberation() {
    // Followed without a test, as SetupTown refuses to open the town when there is no current
    // world.
    const int worldId = WorldModel::Instance().currentWorld()->world_id;
    std::vector<std::string> keys;
    for (const DBMWorld& world : WorldModel::GetUnlockWorldByLiberate(worldId))
        keys.push_back(world.name_key);
    if (WorldModel::IsDungeonUnlockWorld(worldId))
        keys.emplace_back("infinity_tower");
    return keys;
}

} // namespace

void HomePresenter::OnReviewGate() {
    // Its popups and the wanderer's delay keep the town locked past the end of the first page's fade.
    homeView->HoldLock(true);
    if (!AppModel::Instance().IsNeedReviewPopup())
        return OnStartPlay();
    reviewPopup->ShowReview(homeView, PausedOpen(this, [this](ReviewPopup::ReviewAction action) {
                                // Runs for whichever action comes back, so declining is recorded
                                // as well.
                                AppModel::Instance().SaveReviewed();
                                KPILogModel::LogEventReview(action);
                                OnStartPlay();
                            }));
}

void HomePresenter::OnStartPlay() {
    homeView->SetExistPresent(PresentModel::Instance().CanObtain());
    RefreshQuestNotice();
    if (isTodayFirst)
        ShowFirstLoginBonus();
    else
        StartGameMaster(false);
}

void HomePresenter::ShowFirstLoginBonus() {
    // Serves both ways out, with and without a popup. CheckInToday granted the bonus after the
    // view was filled, so the view is refreshed before play begins.
    const auto onClose = [this] {
        RefreshHomeDatas();
        TutorialManager::Instance().SetIsLockTutorial(false);
        homeView->SetTutorialVisible();
        StartGameMaster(true);
    };
    if (m_LoginBonus.empty())
        return onClose();
    const auto showRewards = [this](const LoginBonusPopup::Pages& pages) {
        RefreshPlayerStatus();
        loginBonusRewardPopup->ShowLoginBonusReward(loginBonusPopup, pages, {});
    };
    loginBonusPopup->ShowTodayFirst(homeView, m_LoginBonus, {this, showRewards}, PausedOpen(this, onClose));
}

void HomePresenter::StartGameMaster(bool isAfterLoginBonus) {
    const auto start = [this] {
        gameMaster->SetIsPause(false);
        // WaitForStartup stopped the music and started it again only for a first play; in other
        // cases it begins here.
        if (!SoundPlayer::IsPlaying(SoundPlayer::Track::BGM))
            AppRes::Play(AppRes::BGM::InCamp, true);
        homeView->ShowPassDay(WorldModel::Instance().GetWorldInfo(), {});
        homeView->SetTimeLock(false);
        homeView->HoldLock(false);
    };
    CheckLibareteEvent(isAfterLoginBonus, {this, start});
}

void HomePresenter::CheckLibareteEvent(bool isAfterLoginBonus, engine::Callback<> onComplete) {
    // Without isUnlockNow the town starts at once, with neither celebration nor offer. With it
    // alone, goOn runs directly; with isLiberateNow as well, the celebration comes first and goOn
    // follows when it closes.
    const AppModel::PlayAreaParams run = AppModel::Instance().playAreaParams();
    if (!run.isUnlockNow)
        return onComplete();
    const auto goOn = [this, isAfterLoginBonus, onComplete] {
        // After a login bonus the left side is true, so CheckDropChara is not even called and the
        // town starts. Otherwise, when it returns true, the offer owns onComplete, and calling it
        // here too would start the town twice.
        if (isAfterLoginBonus || !CheckDropChara(onComplete))
            onComplete();
    };
    if (!run.isLiberateNow)
        return goOn();
    // The tutorial's next step would cover the celebration, and point at a button below it.
    TutorialManager::Instance().SetIsLockTutorial(true);
    const auto afterDemo = [this, goOn] {
        TutorialManager::Instance().SetIsLockTutorial(false);
        homeView->SetTutorialVisible();
        goOn();
    };
    worldLiberatePopup->ShowDemo(homeView, run.isFirstLiberate ? UnlockedByLiberation() : std::vector<std::string>(),
                                 {this, afterDemo});
}

bool HomePresenter::CheckDropChara(engine::Callback<> onComplete) {
    // Asked before a character is picked, so none is picked for an offer that cannot be made.
    if (!AdModel::Instance().CanUseAd(AdModel::AdType::DropGuard) || !TutorialManager::Instance().IsTutorialEnded())
        return false;
    const std::optional<DropCharaInfo> drop = LootBoxModel::Instance().PickupDropChara();
    if (!drop)
        return false;
    // Keeps taps out while the delay runs, since the popup is not open yet.
    homeView->Lock();
    // The lambda carries its own copies of drop and onComplete, because this method has returned
    // by the time it runs.
    TimeEvent::DelayCall(TimeDelayShowDropChara,
                         {this, [this, drop, onComplete] { OnShowDropCharacter(*drop, onComplete); }});
    return true;
}

void HomePresenter::OnShowDropCharacter(const DropCharaInfo& drop, engine::Callback<> onComplete) {
    // An advert closed before the reward is earned counts as declining: no log entry and no
    // character, but the chance is spent.
    const auto onAdClose = [this, drop, onComplete](bool isEarned) {
        if (isEarned)
            KPILogModel::LogEventRewardAd(KPILogModel::RewardAdType::DropGuard);
        FinishDropCharacter(drop, isEarned, onComplete);
    };
    const auto onClose = [this, drop, onComplete, onAdClose](CharaDropEventPopup::DoneAction action) {
        if (action == CharaDropEventPopup::DoneAction::AdPlay)
            return RewardedAdFlow::Show(AdModel::AdType::DropGuard, {this, onAdClose});
        // Decide means joining without an advert, and its time is recorded all the same. Any
        // action other than AdPlay and Decide declines.
        const bool isFree = action == CharaDropEventPopup::DoneAction::Decide;
        if (isFree)
            AdModel::Instance().RecordAdTime(AdModel::AdType::DropGuard);
        FinishDropCharacter(drop, isFree, onComplete);
    };
    charaDropEventPopup->ShowCharaDrop(homeView, drop, AppModel::IsFreeAd(), PausedOpen(this, onClose));
}

void HomePresenter::FinishDropCharacter(const DropCharaInfo& drop, bool isJoined, engine::Callback<> onComplete) {
    if (isJoined)
        AddDropCharacter(drop);
    // Declining spends the chance too.
    LootBoxModel::Instance().UpsertAdTime(drop.loot_box_id);
    // Written after both changes, so the new character and the spent chance reach the same save.
    DBModel::Instance().Save();
    // onComplete is called here or handed to the join popup, never both.
    if (!isJoined)
        return onComplete();
    RefreshHomeDatas();
    FirebaseModel::LogEventDropChara(drop);
    charaJoinPopup->ShowJoinChara(homeView, drop.m_character, drop.rarity, {this, onComplete});
}

void HomePresenter::AddDropCharacter(const DropCharaInfo& drop) {
    CharacterModel& characters = CharacterModel::Instance();
    // Asks for room for one more. With a full roster the character goes to storage instead, and a
    // notice tells the player why it is not among the others.
    if (characters.IsValidJoin(1)) {
        characters.JoinCharacter(drop.m_character.character_id, int(drop.rarity));
        return;
    }
    characters.AddStorageCharacter(drop.m_character.character_id, int(drop.rarity));
    NoticeManager::Instance().Push(AppRes::ToText(AppRes::Str::msg_chara_limit), NoticeInfo::NoticeType::MostImpotant);
}
