/*
 * Hands out time bonuses and loot box draws on the home screen, each either directly or by way of
 * a rewarded ad. A time bonus goes from the offer through a confirm or reward popup to
 * OnObtainTimeBonusReward, which grants, saves and refreshes. A draw goes through OnDrawLootBox,
 * which settles the ad, to DrawLootBox, which checks, grants, charges and saves before it shows
 * the result. Rewards that hang on an ad are given in the ad's close callback, and just when it
 * reports them as earned.
 */
#include "data/AppModel.h"
#include "data/DBModel.h"
#include "engine/tween/Tweens.h"
#include "home/HomePresenter.h"
#include "rules/player/CharacterModel.h"
#include "rules/player/InventoryModel.h"
#include "rules/player/ItemModel.h"
#include "rules/player/UserModel.h"
#include "rules/progress/LootBoxModel.h"
#include "rules/progress/QuestModel.h"
#include "rules/progress/TimeBonusModel.h"
#include "screens/lootbox/LootBoxPopup.h"
#include "screens/timebonus/TimeBonusAdConfirmPopup.h"
#include "screens/timebonus/TimeBonusPopup.h"
#include "services/AdModel.h"
#include "services/KPILogModel.h"
#include "services/RewardedAdFlow.h"
#include "ui/base/PausedOpen.h"

#include <stdexcept>

namespace {

using AdType = AdModel::AdType;
using DrawType = DBMLootBox::DrawType;

// FreePlay falls through on purpose: it records the general loot box ad time and then the box's
// own, while ViewAd records just the box's here. DrawLootBox calls this after CanPay has agreed to
// the same box, key item and draw type.
void PayForDraw(const DBMLootBox& box, int keyItemId, DrawType drawType) {
    switch (drawType) {
    case DrawType::UseGem: UserModel::Instance().ConsumeGem(box.need_vmoney); break;
    case DrawType::UseKeyItem:
        if (keyItemId > 0)
            ItemModel::Instance().ConsumeItem(keyItemId, 1);
        break;
    case DrawType::FreePlay: AdModel::Instance().RecordAdTime(AdType::LootBox); [[fallthrough]];
    case DrawType::ViewAd: LootBoxModel::Instance().UpsertAdTime(box.loot_box_id); break;
    }
}

} // namespace

void HomePresenter::OnShowTimeBonus(const TimeBonusInfo& info) {
    const auto bonus = TimeBonusModel::Instance().GetMasterTimeBonus(info.m_time_bonus.time_bonus_id);
    if (!bonus)
        return;
    // With no ad to offer, the bonus takes the plain route: one popup, one grant, counted up.
    if (!bonus->UseAd() || !AdModel::Instance().CanUseAd(AdType::TimeBonus))
        return OnShowObtainTimeBonusReward(*bonus, true);

    // The view is logged whether or not the reward was earned; the grant needs isEarned.
    const auto onCloseAd = [this, bonus](bool isEarned) {
        if (isEarned)
            OnShowObtainTimeBonusReward(*bonus, false);
        KPILogModel::LogEventRewardAd(KPILogModel::RewardAdType::TimeBonus);
    };
    // Decide grants the extra reward without playing an ad but still records the ad time; AdPlay
    // leaves the grant to onCloseAd. Another answer adds nothing to what was already given.
    const auto onAnswer = [this, bonus, onCloseAd](TimeBonusAdConfirmPopup::DoneAction answer) {
        if (answer == TimeBonusAdConfirmPopup::DoneAction::Decide) {
            AdModel::Instance().RecordAdTime(AdType::TimeBonus);
            OnShowObtainTimeBonusReward(*bonus, false);
        } else if (answer == TimeBonusAdConfirmPopup::DoneAction::AdPlay) {
            RewardedAdFlow::Show(AdType::TimeBonus, {this, onCloseAd});
        }
    };
    // The basic reward is granted before the question opens, so it doesn't depend on the answer. A
    // player who then earns the ad reward is granted the bonus twice, the first time with
    // isCountUp true and the second with false.
    OnObtainTimeBonusReward(*bonus, true);
    timeBonusAdConfirmPopup->ShowAdReward(homeView, *bonus, AppModel::IsFreeAd(), PausedOpen(this, onAnswer));
}

void HomePresenter::OnShowObtainTimeBonusReward(const DBMTimeBonus& bonus, bool isCountUp) {
    const auto obtain = [this, bonus, isCountUp] { OnObtainTimeBonusReward(bonus, isCountUp); };
    timeBonusPopup->ShowTimeBonus(homeView, bonus, PausedOpen(this, obtain));
}

void HomePresenter::OnObtainTimeBonusReward(const DBMTimeBonus& bonus, bool isCountUp) {
    if (TimeBonusModel::Instance().ObtainReward(bonus.time_bonus_id, bonus.ToRewardInfo(), isCountUp)) {
        DBModel::Instance().Save();
        RefreshHomeDatas();
    }
    // Runs also when ObtainReward refuses, so the bonus display follows the model either way.
    RefreshTimeBonus();
}

void HomePresenter::OnDrawLootBox(int boxId, int keyItemId, DrawType drawType) {
    if (drawType != DrawType::ViewAd)
        return DrawLootBox(boxId, keyItemId, drawType);
    if (!AdModel::Instance().CanUseAd(AdType::LootBox))
        return;

    // The unlock pairs with the Lock below and must run for an unearned ad too, or the home view
    // would stay locked.
    const auto onCloseAd = [=, this](bool isEarned) {
        engine::tween::Delay(this, TimeAdShowDelay, [=, this] {
            homeView->Unlock();
            if (isEarned)
                DrawLootBox(boxId, keyItemId, drawType);
            KPILogModel::LogEventRewardAd(KPILogModel::RewardAdType::LootBox);
        });
    };
    homeView->Lock();
    RewardedAdFlow::Show(AdType::LootBox, {this, onCloseAd});
}

// Everything that can fail comes before the first change.
void HomePresenter::DrawLootBox(int boxId, int keyItemId, DrawType drawType) {
    const LootBoxModel& boxes = LootBoxModel::Instance();
    const std::optional<DBMLootBox> box = boxes.GetMasterLootBox(boxId);
    if (!box || !boxes.CanPay(*box, keyItemId, drawType))
        return;
    const std::optional<DBMLootBoxDetail> entry = boxes.DrawLootBox(boxId);
    if (!entry)
        return;
    const std::optional<DBMCharacter> character = CharacterModel::Instance().GetMasterCharacter(entry->character_id);
    if (!character)
        throw std::runtime_error("character not found: " + std::to_string(entry->character_id));

    const RewardInfo reward = entry->ToRewardInfo();
    // Reward, payment and quest progress go into one save, made before the popup opens, so a game
    // ended during the result display keeps the draw together with its price.
    InventoryModel::Instance().ObtainReward(reward);
    PayForDraw(*box, keyItemId, drawType);
    QuestModel::Instance().OnDrawLootBox();
    DBModel::Instance().Save();

    lootBoxPopup->SetBoxImage(box->icon_key);
    lootBoxPopup->ShowDrawResult(homeView, reward, *character, PausedOpen(this, [this] { RefreshHomeDatas(); }));
}
