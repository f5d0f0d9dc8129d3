#pragma once

#include "data/master/DBMLootBox.h"
#include "engine/tween/Tween.h"
#include "home/map/WorldMap.h"
#include "rules/NoticeInfo.h"
#include "rules/player/CharaStatus.h"
#include "rules/player/PlayerStatus.h"
#include "rules/world/WeatherType.h"
#include "ui/base/IIntervalAction.h"
#include "ui/base/UIBaseView.h"

namespace engine {
class Image;
}
class EmojiText;
class GuildActionPanel;
class GuildEnhancePanel;
class HintPanel;
class HomeEffectCache;
class HomeTabButton;
class HomeTabGroup;
class LootBoxListPanel;
class MessageIconPanel;
class NoticeButton;
class NoticePanel;
class PartyPanel;
class PassDayPanel;
class PlayerStatusPanel;
class PurchasePanel;
class QuestPanel;
class TimeBonusPanel;
class TitlePanel;
class TreasurePanel;
class UIAlphaPanel;
class UISoundButton;
class UserStatePanel;
class WorldMapPanel;
struct DBMBuild;
struct DBTMap;
struct DBTWorld;
struct DropMaterialInfo;
struct EnchantInfo;
struct IndustryInfo;
struct LootBoxInfo;
struct MapAreaInfo;
struct MaterialInfo;
struct ProductItemInfo;
struct QuestInfo;
struct TimeBonusInfo;
struct WorldFullInfo;
struct WorldInfo;

/// The root screen of the town: the title, then the status bar and the five tab pages, and the overlays that stay in
/// front of the popups. It shows what the presenter hands it and reports what the player does.
class HomeView : public UIBaseView, public IIntervalAction {
public:
    enum class TabPage { Shop, Organization, Explore, Guild, System };
    using OnMapActionDone = engine::Callback<WorldMap::ActionType>;
    /// Asked, only when the answer is needed, whether an advert can be watched now.
    using AdQuery = std::function<bool()>;

    static constexpr float TimeFadeTab = 0.2f;
    static constexpr float TimePrologue = 120;
    static constexpr float MaskHeight = 100;
    static constexpr float TimeMoveEffect = 0.5f;
    static constexpr float TimeChargeEffect = 0.5f;

    // Positions are in the interface's world, but for the map's two events, which give canvas units from the centre.
    engine::Callback<> onStartPlay, onStartConfig, onShare;
    engine::Callback<engine::Vec3, TabPage> onTutoHint;
    engine::Callback<engine::Vec3, const std::string&> onShowHint;
    /// With the previous page and the new one, once that has faded in.
    engine::Callback<TabPage, TabPage> onTabChange;
    OnViewEvent onChangeViewSibiling;

    /// With the box and its ticket.
    engine::Callback<int, int, DBMLootBox::DrawType> onDrawLootBox;
    engine::Callback<const std::string&> onPurchase;
    engine::Callback<> onRestore;

    engine::Callback<> onShowMerge, onShowParty;
    engine::Callback<int64_t> onShowChara;
    /// With the character, the number of levels, and a callback for the gold that is left.
    engine::Callback<int64_t, int, engine::Callback<int64_t>> onCharaEnhance;

    engine::Callback<> onShowWorldInfo, onShowLoginBonus, onShowPresent, onShowQuest, onShowWorldSlot, onShowDungeon;
    engine::Callback<const TimeBonusInfo&> onShowTimeBonus;
    engine::Callback<engine::Vec3, const MapAreaInfo&, OnMapActionDone> onMapAction;
    engine::Callback<engine::Vec3, engine::Callback<>, engine::Callback<bool>> onShowDecide;
    engine::Callback<int, int> onBuildRoad, onScrapRoad;

    engine::Callback<> onShowTitleInfo;
    engine::Callback<const MaterialInfo&, engine::Vec3> onShowSellMaterial;
    engine::Callback<engine::Vec3, const IndustryInfo&> onShowIndustryDetail;

    engine::Callback<> onShowInventory, onShowCharaStorage, onShowWorldRecord, onShowConfig, onShowHelp,
        onShowPrivacySetting;

    void Bind(engine::Fields& fields) override;
    void OnChangeLanguage(AppRes::Language language) override;
    /// Nothing on the screen moves with the tick by itself.
    void OnIntervalAction(float) override {}
    /// Takes the process-wide view-order event, to keep the overlays in front of the popups.
    void WatchViewOrder();
    /// Locks the view for a flow that starts while a page fades in, and keeps the end of the fade from unlocking it
    /// until the hold is released. The flow's own locks and unlocks still count; releasing changes no lock.
    void HoldLock(bool isHeld);

    // The title and the pages (HomeViewPages.cpp)
    /// Waits for a tap on the title, or else raises `onStartPlay` at once.
    void ShowTapToPlay(bool isPlayFirst);
    void ShowPrologue(const std::string& text);
    /// From the town camera's usual place, 0, to the one that shows the party above its list, 1.
    static void ShiftCamera(float t);
    void ShowGuildMenu();

    // The status bar and the overlays (HomeViewStatus.cpp)
    void SetPlayerStatus(const PlayerStatusPtr& playerStatus);
    void SetGold(int64_t gold);
    void SetGem(int64_t gems);
    void HideGoldGemPanel();
    void SetWorldInfo(const DBTWorld& world);
    void SetWorldDayTime(const std::optional<DBTWorld>& world);
    /// Weather without an icon changes nothing.
    void SetWeather(WeatherType weatherType);
    void SetTotalTownLv(int totalLv);
    void SetTimeLock(bool isTimeLocked);
    void PushNotice(const NoticeInfo& notice);
    void ShowPassDay(const WorldInfo& worldInfo, engine::Callback<> onComplete);
    bool IsPopPassDay() const;
    void ShowGuildEnhance(bool isLvUpPlayer, const std::optional<IndustryInfo>& industry,
                          const std::vector<EnchantInfo>& skills, engine::Callback<> onComplete);
    // Flights start in canvas units from the centre. With too many in the air one is dropped, and never completes.
    void SetMaterialEffectObtainFromUI(engine::Vec3 start, const DropMaterialInfo& material, float delay);
    void SetTimeChargeEffectUI(engine::Vec3 start, engine::Callback<> onComplete);
    void SetChargeEffectInUI(engine::Vec3 start, engine::Vec3 end, engine::Callback<> onComplete);

    // The shop, the party and the guild (HomeViewPanels.cpp)
    void SetLootBox(const std::vector<LootBoxInfo>& lootBoxInfos, int userGem, bool isReadyAd, bool isFreePlay);
    /// False, and no change, while the view is locked.
    bool SetLootBoxAdReady();
    void RefreshLootBoxAdTimes();
    void RefreshLootBoxAd(bool isReadyAd);
    void SetPurhaseItem(const std::optional<ProductItemInfo>& product, bool isReady);
    void SetParty(int64_t gold, const CharaStatusList& members);
    void RefreshPartyStatus(int64_t gold);
    void RefreshPartyLives();
    void SetMergeable(bool isMergeable);
    void SetInventory(const std::vector<MaterialInfo>& materials, bool isRefreshScroll);
    void SetIndustry(const std::vector<IndustryInfo>& industries, bool isRefreshScroll);

    // The world map and the buttons around it (HomeViewExplore.cpp)
    void SetWorldMapInfo(const WorldFullInfo& worldFullInfo, int lastMapNo);
    void SetWorldMapPointUpEffect(int fromNo, int toNo, bool isPlaySound);
    void SetWorldMapPointUpEffect(int mapNo, bool isPlaySound);
    void SetWorldMapPointDownEffect(int mapNo, bool isPlaySound);
    void ChangeMapState(const DBTMap& map);
    void BuildMapBuilding(const DBTMap& map, const DBMBuild& building);
    void ScrapMapBuilding(const DBTMap& map);
    void BuildMapRoad(int map1No, int map2No);
    void PopMaterial(const DBTMap& map, const DropMaterialInfo& material);
    void HidePopMaterial(const DBTMap& map);
    void HideAllPopMaterial();
    void SetBossPop(const DBTMap& map);
    void SetExistPresent(bool exist);
    void SetExistQuestAchieved(bool exist);
    void SetPickupQuest(const std::optional<QuestInfo>& quest);
    void SetWorldSlotState(bool isUnlocked, bool isNotice);
    void SetUnlockDungeon(bool isUnlocked, bool isNotice);
    void SetTimeBonusInfo(const std::optional<TimeBonusInfo>& timeBonusInfo, bool isReadyAd);
    void RefreshTimeBonusAd(const AdQuery& isReadyAd);

    // The tutorial (HomeViewTutorial.cpp)
    /// Shows the step that is needed now, unless the view is locked.
    void SetTutorialVisible();
    void HideMapTutorialArrow();
    void ShowTutoBuildInfo();
    void ShowTutoEnemyGate();
    void ShowTutoSellMaterial();
    void ShowTutoCraft();

protected:
    void OnFirstActive() override;

private:
    /// Passes a panel's event on to whoever holds one of the view's own at the time.
    template <class... Args>
    engine::Callback<Args...> Relay(const engine::Callback<Args...>& event) {
        return {this, [&event](Args... args) { event(std::forward<Args>(args)...); }};
    }

    void SetupEvent();
    void SetupEventExplore();
    void SetupEventParty();
    void OnChangeSibling(UIView& view);
    void OnTapCell(engine::Vec3 position, const MapAreaInfo& area, OnMapActionDone onDone);

    void SetTitleMode();
    void SetPlayInMode();
    void ShowTownControls(bool isVisible);
    void OnTapTitle();
    void OnSelectTab(TabPage page);
    void FadePage(TabPage from, TabPage to, engine::Callback<> onComplete);
    UIAlphaPanel& PagePanel(TabPage page) const;

    static void HideTutorial();
    void ShowTutorialOn(TabPage page);
    void ShowTutorial_ExploreTab();
    void ShowTutorial_GuildTab();
    void ShowTutorial_OrganizationTab();
    void ShowTutorial_ShopTab();
    void ShowTutorial_SystemTab();
    void ShowTutoExploreHint();
    /// Points at the tab's button when the needed step lies behind it.
    void PointAtTab(TabPage page) const;
    /// The featured quest shows only while the tour leads the player nowhere, so that one guide speaks at a time.
    void ShowPickupQuestIfFree();
    void CheckTutoIndustry();

    engine::Handle<TitlePanel> pnlTitle;
    engine::Handle<EmojiText> prologueText;
    engine::Handle<UISoundButton> btnStartConfig, btnShare, btnTutoHint, btnWorldInfo;
    engine::Handle<UserStatePanel> pnlCoins, pnlGems;
    engine::Handle<engine::Image> iconWeather;
    engine::Handle<MessageIconPanel> pnlPeople, pnlTownsLv;

    engine::Handle<HomeTabGroup> tabHome;
    engine::Handle<HomeTabButton> tabShop, tabOrganization, tabExplore, tabGuild, tabSystem;
    std::vector<engine::Handle<UIAlphaPanel>> pnlTabPages;

    engine::Handle<LootBoxListPanel> pnlLootListBox;
    engine::Handle<PurchasePanel> pnlPurchase;
    engine::Handle<PartyPanel> pnlParty;
    engine::Handle<WorldMapPanel> pnlWorldMap;
    engine::Handle<NoticeButton> btnQuest, btnPresent, btnWorldSlot, btnDungeon;
    engine::Handle<UISoundButton> btnLoginBonus;
    engine::Handle<TimeBonusPanel> pnlTimeBonus;
    engine::Handle<HintPanel> pnlExploreHint;
    engine::Handle<QuestPanel> pnlPickupQuest;
    /// Whether the featured quest is one for beginners; empty without one.
    std::optional<bool> m_IsPickupBeginner;
    engine::Handle<UIAlphaPanel> pnlGuild;
    engine::Handle<PlayerStatusPanel> pnlPlayerStatus;
    engine::Handle<GuildActionPanel> pnlGuildAction;
    engine::Handle<UISoundButton> btnInventory, btnCharaStorage, btnWorldRecord, btnHelp, btnConfig, btnPrivacy;

    engine::Handle<NoticePanel> pnlNotice;
    engine::Handle<HomeEffectCache> effCache;
    engine::Handle<PassDayPanel> pnlPassDay;
    engine::Handle<TreasurePanel> pnlTreasure;
    engine::Handle<GuildEnhancePanel> pnlGuildEnhance;

    /// It changes only when a page has finished fading in.
    TabPage selectedPage = TabPage::Explore;
    bool m_IsLockHeld = false;
    engine::Tween m_PrologueScroll;
};
