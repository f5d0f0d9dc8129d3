#include "data/AppModel.h"
#include "data/DBModel.h"
#include "home/HomePresenter.h"
#include "rules/SavePlayer.h"
#include "rules/player/CharacterModel.h"
#include "rules/player/IndustryModel.h"
#include "rules/player/MaterialModel.h"
#include "rules/player/UserModel.h"
#include "rules/progress/LootBoxModel.h"
#include "rules/progress/QuestModel.h"
#include "rules/progress/TimeBonusModel.h"
#include "services/AdModel.h"
#include "services/PurchaseModel.h"

#include <utility>

namespace {

bool CanUseTimeBonusAd() {
    return AdModel::Instance().CanUseAd(AdModel::AdType::TimeBonus);
}

bool CanUseLootBoxAd() {
    return AdModel::Instance().CanUseAd(AdModel::AdType::LootBox);
}

} // namespace

void HomePresenter::SaveAllData() {
    if (!DBModel::ExistInstance() || !DBModel::Instance().IsLoadData())
        return;
    SavePlayer();
}

int64_t HomePresenter::UserGold() {
    return UserModel::Instance().GetUser().gold;
}

void HomePresenter::RefreshHomeDatas() {
    RefreshPlayerStatus();
    RefreshInventory(true);
    homeView->SetIndustry(IndustryModel::Instance().GetIndustryInfos(), true);
    RefreshShop();
    homeView->SetMergeable(CharacterModel::Instance().IsMergeable());
    RefreshHomeAd();
}

void HomePresenter::RefreshHomeAd() {
    RefreshTimeBonusAd();
    CanUseShopAd = CanUseLootBoxAd();
    homeView->RefreshLootBoxAd(CanUseShopAd);
}

void HomePresenter::RefreshTimeBonusAd() {
    homeView->RefreshTimeBonusAd(CanUseTimeBonusAd);
}

void HomePresenter::RefreshPlayerStatus() {
    homeView->SetPlayerStatus(UserModel::Instance().GetPlayerStatus());
}

void HomePresenter::RefreshInventory(bool isRefreshScroll) {
    m_MaterialInfos = MaterialModel::Instance().GetMaterialInfos();
    homeView->SetInventory(m_MaterialInfos, isRefreshScroll);
}

void HomePresenter::RefreshShop() {
    CanUseShopAd = CanUseLootBoxAd();
    homeView->SetLootBox(LootBoxModel::Instance().GetLootBoxInfos(), UserModel::Instance().GetUser().free_gem,
                         CanUseShopAd, AppModel::IsFreeAd());
    const PurchaseModel& purchases = PurchaseModel::Instance();
    homeView->SetPurhaseItem(purchases.GetRemoveAdProduct(), purchases.IsReady());
}

void HomePresenter::RefreshTimeBonus() {
    homeView->SetTimeBonusInfo(TimeBonusModel::Instance().GetNextBonus(), CanUseTimeBonusAd());
}

void HomePresenter::RefreshParty() {
    homeView->SetParty(UserGold(), CharacterModel::Instance().GetCurrentParty().value_or(PartyInfo()).members());
}

void HomePresenter::RefreshQuests() {
    m_QuestInfos = QuestModel::Instance().GetQuests();
    homeView->SetPickupQuest(QuestModel::Instance().PickupQuest(m_QuestInfos));
}

void HomePresenter::OnLateUpdate() {
    // Whatever a touch in the town changed is on disk before the next frame, whether or not its handler saved: a game
    // ended at any moment loses nothing that the player did here. So are the kills of foes that fell after a run had
    // counted its own, while its result, an advert or the change of scene showed, which the quests hold in memory.
    if (LoadProgress() >= 1 && !SceneLoader::IsLoading() &&
        (DBModel::Instance().HasUnsavedChanges() || QuestModel::Instance().EnemyKill() > 0))
        SaveAllData();
    if (!std::exchange(m_IsQuestChanged, false))
        return;
    RefreshQuests();
    RefreshQuestNotice();
}

void HomePresenter::RefreshQuestNotice() {
    homeView->SetExistQuestAchieved(QuestModel::Instance().ExistAchievedQuest());
}
