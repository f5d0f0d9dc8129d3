/*
 * Feeds the home screen's loot box, purchase, party and guild panels, and hands them the view's
 * own callbacks through Relay. Data goes down in plain calls, and the panels keep what they show.
 * Mergeability and industries also touch the tutorial, since a change in either can bring a step
 * due.
 */
#include "home/HomeView.h"
#include "screens/guild/GuildActionPanel.h"
#include "screens/lootbox/LootBoxListPanel.h"
#include "screens/party/PartyPanel.h"
#include "screens/tutorial/TutorialManager.h"
#include "services/PurchasePanel.h"

void HomeView::SetLootBox(const std::vector<LootBoxInfo>& lootBoxInfos, int userGem, bool isReadyAd, bool isFreePlay) {
    pnlLootListBox->SetLootBoxes(lootBoxInfos, userGem, isReadyAd, isFreePlay, Relay(onDrawLootBox));
}

bool HomeView::SetLootBoxAdReady() {
    // While the view is locked the panel is left untouched, and false tells the caller that the
    // change was not applied.
    if (IsLocked())
        return false;
    pnlLootListBox->SetReadyAds();
    return true;
}

void HomeView::RefreshLootBoxAdTimes() {
    pnlLootListBox->RefreshAdTimes();
}

void HomeView::RefreshLootBoxAd(bool isReadyAd) {
    pnlLootListBox->RefreshDrawButtons(isReadyAd);
}

void HomeView::SetPurhaseItem(const std::optional<ProductItemInfo>& product, bool isReady) {
    pnlPurchase->SetIsVisible(product.has_value());
    // Without a product the panel is only hidden, as an empty optional must not be dereferenced.
    if (product)
        pnlPurchase->SetPurchaseItem(*product, isReady, {this, Relay(onPurchase)}, Relay(onRestore));
}

void HomeView::SetupEventParty() {
    pnlParty->onShowMerge = Relay(onShowMerge);
    pnlParty->onShowParty = Relay(onShowParty);
    pnlParty->onShowDetail = Relay(onShowChara);
    pnlParty->onCharaEnhance = Relay(onCharaEnhance);
}

void HomeView::SetParty(int64_t gold, const CharaStatusList& members) {
    pnlParty->SetParty(gold, members, true);
}

void HomeView::RefreshPartyStatus(int64_t gold) {
    // The amount stands in both the coin panel and the party panel, so one call updates the two
    // together.
    SetGold(gold);
    pnlParty->RefreshPartyStatus(gold);
}

void HomeView::RefreshPartyLives() {
    pnlParty->RefreshPartyLives();
}

void HomeView::SetMergeable(bool isMergeable) {
    constexpr TutorialStep MergeStep = TutorialStep::Tuto_Organization04;
    pnlParty->SetMergeable(isMergeable);
    TutorialManager& tutorial = TutorialManager::Instance();
    // The order matters: the step is unlocked only once a merge is possible, and the tutorial is
    // redrawn only if that step is then the current one.
    if (isMergeable && tutorial.UnlockTutoStep(MergeStep) && tutorial.IsNowStep(MergeStep))
        SetTutorialVisible();
}

void HomeView::SetInventory(const std::vector<MaterialInfo>& materials, bool isRefreshScroll) {
    const auto sell = [this](const MaterialInfo& material, engine::Vec2 at) { onShowSellMaterial(material, {at, 0}); };
    pnlGuildAction->SetMaterials(materials, {this, sell}, isRefreshScroll);
}

void HomeView::SetIndustry(const std::vector<IndustryInfo>& industries, bool isRefreshScroll) {
    pnlGuildAction->SetIndustryInfos(industries, Relay(onShowIndustryDetail), isRefreshScroll);
    // Must follow the panel's update, because the check asks the panel what can be contracted and
    // what already is.
    CheckTutoIndustry();
}
