/*
 * Turns what happens on the stage into rewards. Coins and materials gather in m_Gold and m_Stack
 * and wait there for an outcome, while other time bonus rewards and the speed buff go to their
 * models and are saved at once. Where an ad can be involved, a confirm popup's answer decides
 * between granting directly, running the ad first and granting nothing. Callbacks that outlive
 * their method carry copies of what they need.
 */
#include "app/Saturate.h"
#include "app/SoundPlayer.h"
#include "data/DBModel.h"
#include "play/PlayPresenter.h"
#include "play/PlayView.h"
#include "play/popups/SpeedBuffConfirmPopup.h"
#include "rules/player/BuffTimeModel.h"
#include "rules/player/UserModel.h"
#include "rules/progress/QuestModel.h"
#include "rules/progress/TimeBonusModel.h"
#include "rules/world/EnemyModel.h"
#include "screens/timebonus/TimeBonusAdConfirmPopup.h"
#include "screens/timebonus/TimeBonusPopup.h"
#include "screens/tutorial/TutorialManager.h"
#include "services/AdModel.h"
#include "services/RewardedAdFlow.h"
#include "stage/driver/GameMaster.h"
#include "ui/base/PausedOpen.h"

using AdType = AdModel::AdType;
using engine::Vec3;

namespace {

/// How far the leader walks before the tutorial goes on from moving to the skill cards.
constexpr float TutoMoveDistance = 3;

} // namespace

// Each shot costs ShotGoldCost, so 3 shots out of 45 gold leave 15. The amount is not checked
// here; the caller must know that the gold covers the whole count.
void PlayPresenter::ConsumeShotGold(int shotCount) {
    m_Gold -= shotCount * ShotGoldCost;
    playView->SetGold(m_Gold);
}

void PlayPresenter::MoveInArea(float totalMove) {
    // The hint check keeps this to the moving step of the tutorial; walking further at another
    // time does nothing.
    if (totalMove >= TutoMoveDistance && playView->IsMoveHintNow())
        playView->CheckTutoSkillCard();
}

void PlayPresenter::OnGetCoin(int coins, Vec3 position) {
    // The sum stops at the limit of the type instead of wrapping round to a negative amount.
    m_Gold = SaturateAdd(m_Gold, coins);
    playView->SetCoinEffectFromWorld(position, m_Gold, 0);
}

// A stampede kill brings no material but still counts for the quests. An id of 0 or less brings
// neither.
void PlayPresenter::OnKillEnemy(int enemyId, Vec3 position, bool isStampede) {
    if (enemyId <= 0)
        return;
    if (!isStampede) {
        // The player's extended drop rate applies in the world only; on a tower floor it is 0.
        const int extendRate = m_Params.towerLv > 0 ? 0 : UserModel::Instance().GetPlayerStatus()->ExtendDropRate();
        if (const std::optional<DropMaterialInfo> drop = EnemyModel::Instance().PickupEnemyDrop(enemyId, extendRate))
            AddMaterialDropEffect(position, *drop, 0);
    }
    QuestModel::Instance().AddEnemyKill(enemyId, 1);
}

// Names an enemy on the first hit only, and skips one whose name is empty.
void PlayPresenter::OnHitEnemy(int enemyId, Vec3, bool isFirstHit) {
    if (!isFirstHit)
        return;
    if (std::string name = EnemyModel::Instance().GetEnemyName(enemyId); !name.empty())
        playView->ShowEnemyName(std::move(name));
}

void PlayPresenter::AddMaterialDropEffect(Vec3 position, const DropMaterialInfo& drop, float delay) {
    // Counted before the effect starts, so a drop in the air is known from the first moment. After
    // two kills with one drop landed, there is 1 in flight and 1 in m_Stack.
    ++m_DropsInFlight;
    // Runs on landing. The count goes down and the stack grows in the same call, so a drop is not
    // lost between the two.
    const auto stack = [this](const DropMaterialInfo& landed) {
        --m_DropsInFlight;
        m_Stack.push_back(landed);
        playView->SetDropStack(static_cast<int>(m_Stack.size()));
        AppRes::Play(AppRes::Sound::ItemGet);
    };
    playView->SetMaterialEffect(position, drop, delay, {this, stack});
}

// With an ad available, the reward is granted straight away and then offered a second time.
// Otherwise it is granted once, with its popup or coin effect.
void PlayPresenter::OnShowTimeBonus(Vec3 position, const TimeBonusInfo& info) {
    const auto bonus = TimeBonusModel::Instance().GetMasterTimeBonus(info.m_time_bonus.time_bonus_id);
    if (!bonus)
        return;
    if (bonus->UseAd() && AdModel::Instance().CanUseAd(AdType::TimeBonus)) {
        // This first grant counts the bonus as taken. The repeat passes false, so two rewards use
        // up one count.
        OnObtainTimeBonusReward(*bonus, true);
        OfferTimeBonusAgain(position, *bonus);
    } else {
        OnShowObtainTimeBonusReward(position, *bonus, true);
    }
}

void PlayPresenter::OfferTimeBonusAgain(Vec3 position, const DBMTimeBonus& bonus) {
    using DoneAction = TimeBonusAdConfirmPopup::DoneAction;
    // Captures the position and the bonus by value, because the answer comes after OnShowTimeBonus
    // has returned and its local bonus is gone.
    const auto grant = [this, position, bonus](bool isEarned) {
        if (isEarned)
            OnShowObtainTimeBonusReward(position, bonus, false);
    };
    const auto onClose = [this, grant](DoneAction answer) {
        // Decide grants without running an ad, so the ad time has to be recorded here. Any answer
        // other than these two leaves the player with the first reward.
        if (answer == DoneAction::Decide) {
            AdModel::Instance().RecordAdTime(AdType::TimeBonus);
            grant(true);
        } else if (answer == DoneAction::AdPlay) {
            RewardedAdFlow::Run(AdType::TimeBonus, *playView, {this, grant});
        }
    };
    timeBonusAdConfirmPopup->ShowAdReward(playView, bonus, AppModel::IsFreeAd(), PausedOpen(this, onClose));
}

// Coins join the run's gold and are banked with it. Other rewards go to the player through
// OnObtainTimeBonusReward, called back from the popup.
void PlayPresenter::OnShowObtainTimeBonusReward(Vec3 position, const DBMTimeBonus& bonus, bool isCountUp) {
    const RewardInfo reward = bonus.ToRewardInfo();
    if (reward.kind() != RewardInfo::Kind::Coin) {
        const auto obtain = [bonus, isCountUp] { OnObtainTimeBonusReward(bonus, isCountUp); };
        timeBonusPopup->ShowTimeBonus(playView, bonus, PausedOpen(this, obtain));
        return;
    }
    OnGetCoin(reward.coin, position);
    // The order of the test matters: CountupBonus changes the count, so it must not be called for
    // a repeated reward. The save follows only when it reports success.
    if (isCountUp && TimeBonusModel::Instance().CountupBonus(bonus.time_bonus_id))
        DBModel::Instance().Save();
}

void PlayPresenter::OnObtainTimeBonusReward(const DBMTimeBonus& bonus, bool isCountUp) {
    if (TimeBonusModel::Instance().ObtainReward(bonus.time_bonus_id, bonus.ToRewardInfo(), isCountUp))
        DBModel::Instance().Save();
}

void PlayPresenter::OnShowUnlockFast() {
    using DoneAction = SpeedBuffConfirmPopup::DoneAction;
    const std::optional<BuffTimeInfo> buff = BuffTimeModel::Instance().GetBuffTimeInfo(DBMBuffTime::BuffType::SpeedUp);
    if (!buff)
        return;

    // Read once and captured, so the player is charged the same price that was checked for the
    // popup.
    const int price = buff->m_buff_time.NeedGem();
    const auto startByAd = [this](bool isEarned) {
        if (isEarned)
            StartSpeedBuff(false);
    };
    const auto onClose = [this, price, startByAd](DoneAction answer) {
        if (answer == DoneAction::UseGem) {
            // The charge comes before the start, so the save in StartSpeedBuff stores the spent
            // gems together with the buff.
            UserModel::Instance().ConsumeGem(price);
            StartSpeedBuff(true);
        } else if (answer == DoneAction::Decide) {
            AdModel::Instance().RecordAdTime(AdType::SpeedUp);
            StartSpeedBuff(false);
        } else if (answer == DoneAction::AdPlay) {
            RewardedAdFlow::Run(AdType::SpeedUp, *playView, {this, startByAd});
        }
    };
    const bool canUseAd = AdModel::Instance().CanUseAd(AdType::SpeedUp);
    const bool canUseGem = UserModel::Instance().CanConsumeGem(price);
    speedBuffConfirmPopup->ShowConfirm(playView, *buff, TutorialManager::Instance().IsStartupTutorialEnded(), canUseAd,
                                       canUseGem, AppModel::IsFreeAd(), PausedOpen(this, onClose));
}

// If the buff does not start, the stage and the view stay as they are. Otherwise it is saved first
// and then shown.
void PlayPresenter::StartSpeedBuff(bool useGem) {
    const auto buff = BuffTimeModel::Instance().StartBuffTime(DBMBuffTime::BuffType::SpeedUp, useGem);
    if (!buff)
        return;
    DBModel::Instance().Save();

    gameMaster->SetSpeedBuff(buff);
    playView->SetSpeedBuff(*buff);
    // Only normal speed is raised, so a player who already runs at another speed keeps it.
    if (gameMaster->playSpeed() == AppDef::PlaySpeed::Normal) {
        playView->SetPlaySpeed(AppDef::PlaySpeed::Fast);
        gameMaster->SetPlaySpeed(AppDef::PlaySpeed::Fast);
    }
}
