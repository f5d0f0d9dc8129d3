#pragma once

#include "app/ScenePresenter.h"
#include "home/HomePopups.h"
#include "home/HomeView.h"
#include "rules/player/IndustryInfo.h"
#include "rules/player/MaterialInfo.h"
#include "rules/progress/LoginBonusInfo.h"
#include "rules/progress/QuestInfo.h"
#include "screens/equipment/EquipmentConfirmPopup.h"

class GameMaster;
class HomeStage;
struct CharaStorageInfo;
struct DBMTimeBonus;
struct DBMWorld;
struct DBTRoad;
struct DropCharaInfo;
struct MapBuildInfo;
struct InvestmentInfo;
struct PassDayWorldInfo;
struct PrivacySetting;
struct SystemSetting;
struct TitleInfo;
struct TownLvInfo;

/// Runs the town between runs. Views and popups only raise events; the presenter calls the models, saves, and tells the
/// views what to show. Its source is split by concern, as the sections below say.
class HomePresenter : public ScenePresenter<HomePresenter>, private HomePopups {
public:
    static constexpr float TimeSpanMiddle = 10.0f;
    static constexpr float TimeSpanLong = 60.0f;
    static constexpr float TimeDelayShowDropChara = 1.0f;
    static constexpr float TimeAdShowDelay = 0.5f;

    void Bind(engine::Fields& fields) override;

    void OnStart() override;
    void OnSuspend() override { SaveAllData(); }

protected:
    void OnFirstActive() override;

private:
    // Start-up (HomePresenter.cpp)
    engine::Routine WaitForStartup();
    /// False without a party or a world.
    bool SetupTown();
    void SetupStageIndustry(std::vector<IndustryInfo> industries);
    void CheckInToday();
    void SetViewLanguage(AppRes::Language language);

    // From the title to a living town (HomePresenterArrival.cpp)
    void OnReviewGate();
    void OnStartPlay();
    void ShowFirstLoginBonus();
    void StartGameMaster(bool isAfterLoginBonus);
    /// Calls `onComplete` once: at once, or after the liberation and the wanderer's offer.
    void CheckLibareteEvent(bool isAfterLoginBonus, engine::Callback<> onComplete);
    /// True when an offer has begun, which then calls `onComplete`.
    bool CheckDropChara(engine::Callback<> onComplete);
    void OnShowDropCharacter(const DropCharaInfo& drop, engine::Callback<> onComplete);
    void FinishDropCharacter(const DropCharaInfo& drop, bool isJoined, engine::Callback<> onComplete);
    static void AddDropCharacter(const DropCharaInfo& drop);

    // The passing of time (HomePresenterClock.cpp)
    engine::Routine IntervalAction(float wait);
    void OnIntervalMiddleSpan();
    void OnIntervalLongSpan();
    void OnPassedDay();
    static std::vector<TitleInfo> OnObtainPassDayReward(const PassDayWorldInfo& summary);
    void OnPopBuilding(const DBTMap& map, const DropMaterialInfo& material);

    // Saving, and bringing the view up to date (HomePresenterRefresh.cpp)
    /// Writes the working copies of the user, the characters, the world and the quests back, and saves.
    static void SaveAllData();
    static int64_t UserGold();
    /// The player, the materials, the industries, the shop, the merge mark and the advert offers.
    void RefreshHomeDatas();
    void RefreshHomeAd();
    void RefreshTimeBonusAd();
    void RefreshPlayerStatus();
    /// Fetches `m_MaterialInfos` anew and shows them.
    void RefreshInventory(bool isRefreshScroll);
    /// The loot boxes and the offer to remove the adverts.
    void RefreshShop();
    void RefreshTimeBonus();
    /// Fills the party page with the current party.
    void RefreshParty();
    /// Fetches `m_QuestInfos` anew and features one.
    void RefreshQuests();
    void RefreshQuestNotice();
    /// After the frame's input and steps, and before it is drawn, the player tables are saved if anything changed them,
    /// and the featured quest and the quest badge catch up with whatever has changed the quests since the last frame,
    /// once however many changes there were.
    void OnLateUpdate() override;

    // Leaving for other scenes (HomePresenterWorlds.cpp)
    /// After a failed load the town takes back the shared slots that the other scene had taken.
    void LoadScene(const char* sceneName);
    void OnExploreArea(int mapNo, int partyNo);
    void OnExploreTower(int towerLv, int partyNo);
    void ChooseNewWorld(int slotNo);
    void OnNewWorld(int slotNo, int worldId, int seed);
    void OnMoveWorld(int slotNo);
    void ConfirmRemoveWorld(int slotNo, const DBMWorld& world);
    void OnRemoveWorld(int slotNo);

    // Settings, purchases and sharing (HomePresenterSystem.cpp)
    void OnShowConfig();
    void OnChangeSetting(const SystemSetting& setting, bool isDeviceSetting);
    void ConfirmTutoTips();
    void OnShowPrivacySetting();
    void OnChangePrivacy(const PrivacySetting& now);
    void OnShare();
    void OnPurchase(const std::string& productKey);
    void OnRestore();
    void OnStoreResult(bool isSuccess);
    void StartShowPrologue();

    // Hints, notices and the tutorial (HomePresenterHints.cpp)
    /// The shared balloon, at a world position, over a parent that may be none.
    void ShowHint(UIView* parent, engine::Vec3 position, const std::string& text, engine::Vec3 offset = {0, 0, 0});
    /// Listeners that show the balloon over `parent`, for the two orders in which screens ask for it.
    engine::Callback<engine::Vec3, const std::string&> HintsOver(UIView* parent);
    engine::Callback<const std::string&, engine::Vec3> TextHintsOver(UIView* parent);
    void OnShowTutorialHint(engine::Vec3 position, HomeView::TabPage page);
    AppRes::Str ChooseTutorialHint(HomeView::TabPage page) const;
    /// The notices, the tutorial and the view order each have one listener in the process.
    void TakeSharedSlots();
    void OnChangeViewSibling(UIView& view);
    void OnPushNotice(const NoticeInfo& notice);

    // Wiring, each in the file of its section
    void SetupEvent();
    void SetupEventMap();
    void SetupEventCharacters();
    void SetupEventGuild();
    void SetupEventRewards();
    void SetupEventWorlds();
    void SetupEventSystem();
    void SetupEventHints();

    // Actions on the world map (HomePresenterMap.cpp). Every way through one answers the map.
    using MapAnswer = HomeView::OnMapActionDone;
    void OnMapAction(engine::Vec3 posUI, const MapAreaInfo& area, const MapAnswer& action);
    void OnMapAction_Explore(const MapAreaInfo& area, const MapAnswer& action);
    void OnMapAction_Build(engine::Vec3 posUI, const MapAreaInfo& area, bool canRoadBuild, const MapAnswer& action);
    void OnMapAction_Scrap(engine::Vec3 posUI, const MapAreaInfo& area, const MapAnswer& action);
    void OnMapAction_ScrapBuilding(engine::Vec3 posUI, const MapAreaInfo& area, const MapAnswer& action);
    /// False when the cell has no material to collect.
    bool CollectBuildPop(engine::Vec3 posUI, const MapAreaInfo& area);
    void BuildBuilding(const DBTMap& map, const MapBuildInfo& info);
    void ScrapBuilding(const DBTMap& map, const DBMBuild& build);
    void OnBuildRoad(int fromMapNo, int toMapNo);
    void OnScrapRoad(int fromMapNo, int toMapNo);
    void RefreshRoadEnds(const DBTRoad& road);
    void RefreshTownsAndGold();
    void ChangeTownPoint(const std::vector<TownLvInfo>& towns, bool isPointUp, const std::optional<DBTMap>& source);

    // Characters, parties and equipment (HomePresenterCharacters.cpp)
    void OnChangePartyMember(int partyNo);
    void OnShowPartyCharaInExplorePrepare(PartySelectPopup& popup, int64_t characterUId);
    void OnShowPartyInExplorePrepare(PartySelectPopup& popup, int partyNo);
    void OnShowExploreTower();
    /// False, and no change, without the character, the gold or room below the level cap. `onGold` hears what is left.
    static bool OnCharaEnhance(int64_t characterUId, int lvCount, engine::Callback<int64_t> onGold);
    void OnCharaMerge(int64_t mainUId, int64_t subUId);
    void OnCharaTerminate(int64_t characterUId);
    void ShowConfirmEquip(UIView* parent, const MaterialInfo& material, engine::Callback<> onOk,
                          engine::Callback<EquipmentConfirmPopup::DoneAction> onClose);
    /// A material of 0 or less empties the slot.
    void OnEquipMaterial(int64_t characterUId, int materialId, DBTCharacter::EquipSlot slot);
    /// `onClose` takes whether the slot was changed, and the gold.
    void OnShowEquipments(UIView* parent, const CharaStatusPtr& status, DBTCharacter::EquipSlot slot,
                          engine::Callback<bool, int64_t> onClose);
    /// Shows the current party on its page and in the town.
    void RefreshPartyDisplay();
    /// In the character model and in the user record.
    static void ApplyCurrentParty(int partyNo);

    // Their wiring (HomePresenterCharacterWiring.cpp)
    void SetupEventPartyPage();
    void SetupEventPartyPopups();
    void SetupEventCharaDetail();
    void SetupEventStorage();

    // Industries, crafting and selling (HomePresenterEconomy.cpp)
    /// Offers the contract, or shows the industry if it has one. Positions are those of the tapped button.
    void OnCheckIndustryContract(engine::Vec3 position, const IndustryInfo& industry);
    void OnContract(const DBMIndustry& industry);
    /// The industries, and the workshop of a new contract, once the contract's popup has gone.
    void ShowContracted(engine::Vec3 position, const DBMIndustry& industry);
    void OnShowIndustryDetail(engine::Vec3 position, int64_t gold, const IndustryInfo& industry);
    void OnInvestment(int industryId);
    void OnCraft(const InvestmentInfo& recipe, int count);
    void OnShowSellMaterial(const MaterialInfo& material, engine::Vec3 position);
    void OnSellMaterial(const MaterialInfo& material, int count);
    void OnShowInventory();
    void OnShowMaterialInfo(const DBMMaterial& material, engine::Vec3 position, engine::Vec3 offset);
    /// Fetches `m_IndustryInfos` anew and shows them, keeping the scroll position.
    void RefreshIndustries();
    /// Refills the open detail popup, and answers the industry as it now stands.
    IndustryInfo RefreshIndustryDetail(int industryId);
    void AddIndustryShop(const IndustryInfo& industry);

    // Quests and presents (HomePresenterRewards.cpp)
    void OnShowQuest();
    void OnObtainQuestReward(int questId);
    void OnObtainQuestKindRewards(DBMQuest::QuestKind kind);
    /// Saves and shows rewards that have been granted.
    void FinishQuestRewards(const std::vector<DBMQuest>& quests);
    void OnShowPresent();
    void OnObtainPresent(UIView& parent, int presentId);
    void OnShowRewardInfo(UIView* parent, engine::Vec3 position, engine::Vec3 offset, const RewardInfo& reward);

    // Time bonuses and loot boxes (HomePresenterBonuses.cpp)
    void OnShowTimeBonus(const TimeBonusInfo& info);
    /// The second reward, for an advert, is not counted against the bonus's delay and daily limit.
    void OnShowObtainTimeBonusReward(const DBMTimeBonus& bonus, bool isCountUp);
    void OnObtainTimeBonusReward(const DBMTimeBonus& bonus, bool isCountUp);
    void OnDrawLootBox(int boxId, int keyItemId, DBMLootBox::DrawType drawType);
    /// Does nothing for a player who cannot pay.
    void DrawLootBox(int boxId, int keyItemId, DBMLootBox::DrawType drawType);

    engine::Handle<HomeView> homeView;
    engine::Handle<GameMaster> gameMaster;
    engine::Handle<HomeStage> homeStage;

    /// The loot-box advert can be watched now.
    bool CanUseShopAd = false;
    /// This is the player's first visit of the calendar day.
    bool isTodayFirst = false;
    std::vector<LoginBonusInfo> m_LoginBonus;
    std::vector<QuestInfo> m_QuestInfos;
    /// The quests have changed since `m_QuestInfos` was shown.
    bool m_IsQuestChanged = false;
    std::vector<MaterialInfo> m_MaterialInfos;
    std::vector<IndustryInfo> m_IndustryInfos;
};
