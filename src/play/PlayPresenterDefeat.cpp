#include "app/SoundPlayer.h"
#include "data/DBModel.h"
#include "play/PlayPresenter.h"
#include "play/PlayView.h"
#include "play/popups/ContinuePopup.h"
#include "play/popups/RetireResultPopup.h"
#include "rules/SavePlayer.h"
#include "rules/player/UserModel.h"
#include "rules/world/WorldModel.h"
#include "services/AdModel.h"
#include "services/RewardedAdFlow.h"
#include "stage/driver/GameMaster.h"
#include "ui/base/PausedOpen.h"

using AdType = AdModel::AdType;

void PlayPresenter::OnPlayerDying() {
    if (m_HasOutcome)
        return;
    // Otherwise a last enemy that fell in this same frame would start the victory under the offer.
    gameMaster->SetIsPause(true);
    AppRes::Play(AppRes::BGM::Dying, false);

    if (!IsContinueUsed && AdModel::Instance().CanUseAd(AdType::Continue))
        OfferAdContinue();
    else if (!IsContinueUsed && UserModel::Instance().CanConsumeGem(AppModel::Instance().ContinueGem()))
        OfferGemContinue();
    else
        OnFailureExplore();
}

void PlayPresenter::OfferAdContinue() {
    const auto onAdClose = [this](bool isEarned) {
        if (!isEarned)
            return OnFailureExplore();
        AppRes::Play(AppRes::BGM::Explore, true);
        Revive();
        KeepContinueUsed();
        gameMaster->UnsetAdCheckTimeBonus();
    };
    const auto onClose = [this, onAdClose](ContinuePopup::DoneAction answer) {
        if (answer == ContinuePopup::DoneAction::ViewAd) {
            RewardedAdFlow::Run(AdType::Continue, *playView, {this, onAdClose});
        } else if (answer == ContinuePopup::DoneAction::Revive) {
            AppRes::Play(AppRes::BGM::Explore, true);
            Revive();
            AdModel::Instance().RecordAdTime(AdType::Continue);
            KeepContinueUsed();
        } else {
            OnFailureExplore();
        }
    };
    continuePopup->ShowAdContinue(playView, AppModel::IsFreeAd(), PausedOpen(this, onClose));
}

void PlayPresenter::OfferGemContinue() {
    const int price = AppModel::Instance().ContinueGem();
    const auto onClose = [this, price](ContinuePopup::DoneAction answer) {
        if (answer != ContinuePopup::DoneAction::UseGem)
            return OnFailureExplore();
        // A continue that was paid for holds only for this floor: the next one offers another.
        UserModel::Instance().ConsumeGem(price);
        DBModel::Instance().Save();
        Revive();
    };
    continuePopup->ShowGemContinue(playView, price, PausedOpen(this, onClose));
}

void PlayPresenter::Revive() {
    gameMaster->SetIsPause(false);
    gameMaster->ReviveLife();
    IsContinueUsed = true;
}

void PlayPresenter::KeepContinueUsed() {
    DBModel::Instance().Save();
    AppModel::Instance().SetContinueUsed(true);
}

void PlayPresenter::OnFailureExplore() {
    if (!BeginOutcome())
        return;
    // Time stays stopped until the next scene starts.
    AppManager::PauseTimeScale();
    playView->PlayFailedDemo({this, [this] { OnRetireResult(true); }});
}

void PlayPresenter::OnRetire() {
    if (BeginOutcome())
        OnRetireResult(false);
}

void PlayPresenter::OnRetireResult(bool isFailed) {
    const auto onClose = [this, isFailed] {
        if (isFailed && !gameMaster->IsExploreInTower() && gameMaster->IsBossSpawn())
            RecordBossEscape();
        UserModel::Instance().AddGold(std::exchange(m_Gold, 0));
        FullRecover(false);
        // As an area's finish does, which also counts the run's kills for the quests.
        SavePlayer();
        // The party was just saved rested; the stage runs on until the next scene and may no longer wear it.
        gameMaster->SparePlayerSide();
        SavePlaySpeed(false);
        LoadScene("Home");
    };
    retireResultPopup->ShowResult(playView, m_Gold, isFailed, {this, onClose});
}

void PlayPresenter::RecordBossEscape() {
    WorldModel& world = WorldModel::Instance();
    const std::optional<DBTBoss> boss = world.UpdateBossLife(gameMaster->currentArea()->map.no, gameMaster->BossLife());
    world.SkipTime(WorldModel::SkipTimeFailBoss, 1);
    if (boss && boss->IsBattleLimit())
        AppModel::Instance().SetFailBoss(boss->enemy_id);
    world.UpsertCurrentWorld();
}
