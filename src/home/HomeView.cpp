/*
 * Binds the town screen's widgets, turns their clicks into the view's own events, and keeps the
 * overlays in front whenever the order of the views changes. `OnFirstActive` uses the bound
 * widgets, so `Bind` has to come first; it wires the events and then puts the screen into title
 * mode. Watching the view order is started separately, through `WatchViewOrder`.
 */
#include "home/HomeView.h"

#include "engine/scene/Fields.h"
#include "home/HomeTabButton.h"
#include "home/HomeTabGroup.h"
#include "home/map/WorldMapPanel.h"
#include "screens/effects/HomeEffectCache.h"
#include "screens/guild/GuildActionPanel.h"
#include "screens/guild/GuildEnhancePanel.h"
#include "screens/lootbox/LootBoxListPanel.h"
#include "screens/party/PartyPanel.h"
#include "screens/passday/PassDayPanel.h"
#include "screens/quest/QuestPanel.h"
#include "screens/status/TitlePanel.h"
#include "screens/status/TreasurePanel.h"
#include "screens/status/UserStatePanel.h"
#include "screens/timebonus/TimeBonusPanel.h"
#include "services/PurchasePanel.h"
#include "ui/base/IFloatingPopup.h"
#include "ui/panels/HintPanel.h"
#include "ui/panels/NoticePanel.h"
#include "ui/panels/PlayerStatusPanel.h"
#include "ui/text/EmojiText.h"

REGISTER_COMPONENT(HomeView);

void HomeView::Bind(engine::Fields& fields) {
    UIBaseView::Bind(fields);
    BIND(pnlTitle, prologueText, btnStartConfig, btnShare, btnTutoHint, btnWorldInfo, pnlCoins, pnlGems, iconWeather,
         pnlPeople, pnlTownsLv);
    BIND(tabHome, tabShop, tabOrganization, tabExplore, tabGuild, tabSystem, pnlTabPages);
    BIND(pnlLootListBox, pnlPurchase, pnlParty, pnlGuild, pnlPlayerStatus, pnlGuildAction);
    BIND(pnlWorldMap, btnQuest, btnPresent, btnWorldSlot, btnDungeon, btnLoginBonus, pnlTimeBonus, pnlExploreHint,
         pnlPickupQuest);
    BIND(btnInventory, btnCharaStorage, btnWorldRecord, btnHelp, btnConfig, btnPrivacy);
    BIND(pnlNotice, effCache, pnlPassDay, pnlTreasure, pnlGuildEnhance);
}

void HomeView::OnFirstActive() {
    SetupEvent();
    SetTitleMode();
    pnlNotice->Hide();
    prologueText->SetText("");
}

void HomeView::SetupEvent() {
    const std::pair<UIButton*, const engine::Callback<>*> plainButtons[] = {
        {btnStartConfig, &onStartConfig},
        {btnShare, &onShare},
        {btnWorldInfo, &onShowWorldInfo},
        {btnQuest, &onShowQuest},
        {btnPresent, &onShowPresent},
        {btnDungeon, &onShowDungeon},
        {btnLoginBonus, &onShowLoginBonus},
        {btnInventory, &onShowInventory},
        {btnCharaStorage, &onShowCharaStorage},
        {btnWorldRecord, &onShowWorldRecord},
        {btnHelp, &onShowHelp},
        {btnConfig, &onShowConfig},
        {btnPrivacy, &onShowPrivacySetting},
    };
    // The lambda copies a pointer to the view's member, not the callback itself. A handler
    // assigned after this setup is therefore still the one that runs, and the local table may go
    // out of scope.
    for (const auto& [button, event] : plainButtons)
        button->onClick.Add(this, [event] { (*event)(); });
    // The page is read at the tap; during a fade it is still the old one.
    btnTutoHint->onClick.Add(this, [this] { onTutoHint(btnTutoHint->GetObject().Position(), selectedPage); });
    pnlTitle->onClick.Add(this, &HomeView::OnTapTitle);
    // The index is cast straight to `TabPage`, so the tabs must stand in the order of the enum:
    // index 2 is `Explore`.
    tabHome->onSelect.Add(this, [this](UITabGroup&, int index) { OnSelectTab(TabPage(index)); });
    SetupEventExplore();
    SetupEventParty();
}

// Reaches just the panels listed here, so a new panel with translated text has to be added to the
// list.
void HomeView::OnChangeLanguage(AppRes::Language language) {
    for (ILocale* panel : std::initializer_list<ILocale*>{pnlTitle, pnlLootListBox, pnlPurchase, pnlParty, pnlTimeBonus,
                                                          pnlPlayerStatus, pnlGuildAction, pnlPickupQuest})
        panel->OnChangeLanguage(language);
}

void HomeView::WatchViewOrder() {
    onChangeSibiling = {this, &HomeView::OnChangeSibling};
}

// Each move puts its object before those moved earlier, so the order of the calls is the order of
// the layers, with `pnlNotice` frontmost. The event is passed on last, when the layers are
// settled.
void HomeView::OnChangeSibling(UIView& view) {
    // On the shop page the coins, the gems and the hint button keep their place. Elsewhere a
    // floating popup leaves the hint button where it is, while the coins and gems still move.
    if (selectedPage != TabPage::Shop) {
        pnlCoins->GetObject().MoveToFront();
        pnlGems->GetObject().MoveToFront();
        if (!dynamic_cast<IFloatingPopup*>(&view))
            btnTutoHint->GetObject().MoveToFront();
    }
    for (Component* overlay : std::initializer_list<Component*>{pnlPassDay, effCache, btnShare, pnlNotice})
        overlay->GetObject().MoveToFront();
    onChangeViewSibiling(view);
}
