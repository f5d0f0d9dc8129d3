#pragma once

#include "app/SingletonBase.h"
#include "data/settings/QuitSaveData.h"
#include "data/settings/ResAPISetting.h"
#include "data/settings/SaveData.h"

#include <map>

/// Everything that belongs to the application rather than to the player's game: the keys, the settings and consents,
/// the values the server tunes, the first start, and what one scene hands to the next.
///
/// A changed setting is saved at once. If the store fails, the new value still holds until the game is left.
class AppModel : public SingletonBase<AppModel> {
public:
    /// The run handed to the play scene, and its outcome handed back.
    struct PlayAreaParams {
        int mapNo = 0;
        int partyNo = 0;
        bool isUnlockNow = false;
        bool isLiberateNow = false;
        bool isFirstLiberate = false;
        int beatBossId = 0;
        int failBossId = 0;
        /// The floor to play; above 0 only in a tower run.
        int towerLv = 0;
        /// The floor the tower run started on.
        int startLv = 0;
        bool isContinueUsed = false;
    };

    /// The change of world handed to the world scene.
    struct LoadWorldParam {
        /// 0 for no change.
        int slotNo = 0;
        /// The kind of world to make; 0 loads the slot instead.
        int worldId = 0;
        /// 0 or less for a random one.
        int seed = 0;
    };

    static constexpr const char* KeySaveData = "savedata";
    static constexpr const char* KeyQuitSave = "quitdata";
    static constexpr int ReviewSpan = 90 * TimeUtil::DaySecond;
    static constexpr std::array StartupCharacterIds{1103, 1201, 1503, 1701};

    // Keys and paths (AppModelKeys.cpp)

    /// The key of saves, settings and master tables.
    static const std::string& EncryptKey();
    /// The key of the server's replies.
    static const std::string& NetEncryptKey();
    /// The key that this build draws from an alphabet of 62 characters.
    static std::string GetEncryptKey(std::string_view keycode);
    /// The folder of the save files, ending in a slash.
    static std::string DataPath();

    // Settings (AppModelSettings.cpp)

    /// False, and no change, when nothing usable is stored.
    bool LoadConfig();
    /// Resets the settings in memory; does not save.
    void InitConfig() { m_SaveData.Init(); }
    bool SaveConfig();

    SystemSetting systemSetting() const { return m_SaveData.systemSetting; }
    void SaveSetting(const SystemSetting& setting);
    void SaveAutoMove(bool isAuto);
    void SavePlaySpeed(int playSpeed, bool isOnlyMemory);

    PrivacySetting privacySetting() const { return m_SaveData.privacySetting; }
    void SavePrivacySetting(const PrivacySetting& setting);
    bool IsAdsTracking() const { return privacySetting().isAdsTracking; }
    bool IsAnalyticsTracking() const { return privacySetting().isAnalyticsTracking; }
    bool IsAppsFlyerTracking() const { return privacySetting().isAppsFlyerTracking; }
    bool IsFacebookAppEventTracking() const { return privacySetting().isFacebookAppEventTracking; }

    /// Whether the player agreed to the server's current terms.
    bool IsAgreeTermsOfUse() const;
    void AgreeTermsOfUse();

    bool IsReviewable() const;
    bool IsNeedReviewPopup() const { return m_IsNeedReviewPopup; }
    void SetIsNeedReviewPopup(bool isNeeded) { m_IsNeedReviewPopup = isNeeded; }
    void ReserveReview() { m_IsNeedReviewPopup = true; }
    void SaveReviewed();

    QuitSaveData quitSaveData() const { return m_QuitSaveData; }
    bool SetQuitData(const QuitSaveData& data);
    static bool SaveQuitData(const QuitSaveData& data);
    /// True when a record was read and belongs to `world`.
    bool LoadQuitData(const DBTWorld& world);

    // The server setting (AppModelServer.cpp). Intervals are in seconds.

    /// A field that makes no sense is ignored; the rest still apply.
    void SetServerSetting(const ResAPISetting& setting);
    /// Whether `limitVer` is newer than `appVer`, by default the running version. False when either is no version.
    static bool IsUpdate(std::string_view limitVer, std::optional<std::string_view> appVer = {});
    static std::string VersionString();

    const std::string& LatestVersion() const { return m_LatestVersion; }
    bool IsAppUpdate() const { return IsUpdate(m_LatestVersion); }
    const std::string& LimitVersion() const { return m_LimitVersion; }
    bool IsNeedAppUpdate() const { return IsUpdate(m_LimitVersion); }
    int TermsOfUseVersion() const { return m_TermsOfUseVersion; }
    int AdInterstitialInterval() const { return m_AdInterstitialInterval; }
    int AdInterval() const { return m_AdInterval; }
    /// The wait of a loot box that has no entry in `LootBoxAds`.
    int LootBoxInterval() const { return 6 * TimeUtil::HourSecond; }
    const std::map<int, LootBoxAd>& LootBoxAds() const { return m_LootBoxAds; }
    const std::map<int, TimeBonusSpan>& TimeBonusSpans() const { return m_TimeBonusSpans; }
    int DropInterval() const { return m_DropInterval; }
    int DropRate() const { return m_DropRate; }
    int ContinueGem() const { return m_ContinueGem; }
    int MinutePerGem() const { return m_MinutePerGem; }
    const std::vector<DistributingPresent>& Presents() const { return m_Presents; }

    // Advert removal

    /// Whether the player bought the removal of adverts; false until the purchase service has said how to find out.
    static bool IsFreeAd() { return s_FreeAdQuery && s_FreeAdQuery(); }
    static void SetFreeAdQuery(bool (*query)()) { s_FreeAdQuery = query; }

    // The first start (AppModelStartup.cpp)

    /// Makes a new player with a party and a world, after setting aside whatever save files there are. The caller
    /// saves the database.
    void StartupDB();
    void InitializeParty();

    // What one scene hands to the next (AppModelScenes.cpp)

    PlayAreaParams playAreaParams() const { return m_PlayAreaParams; }
    void SetPlayAreaParams(int mapNo, int partyNo) { m_PlayAreaParams = {.mapNo = mapNo, .partyNo = partyNo}; }
    void SetPlayTowerParams(int towerLv, int partyNo);
    void SetNextTowerLv(int towerLv) { m_PlayAreaParams.towerLv = towerLv; }
    void SetContinueUsed(bool isUsed) { m_PlayAreaParams.isContinueUsed = isUsed; }
    void SetUnlockAreaParams(bool isLiberate, bool isFirstLiberate);
    void SetBeatBoss(int bossId) { m_PlayAreaParams.beatBossId = bossId; }
    void SetFailBoss(int bossId) { m_PlayAreaParams.failBossId = bossId; }
    void ClearPlayAreaParam() { m_PlayAreaParams = {}; }
    /// Whether the home scene is entered neither from a run nor from a change of world.
    bool IsPlayFirst() const;
    bool IsExploreInTower() const { return m_PlayAreaParams.towerLv > 0; }
    bool IsTowerNextFloor() const;

    LoadWorldParam loadWorldParam() const { return m_LoadWorldParam; }
    void SetLoadWorldParam(int slotNo) { m_LoadWorldParam = {.slotNo = slotNo}; }
    void SetNewworldParam(int slotNo, int worldId, int seed) { m_LoadWorldParam = {slotNo, worldId, seed}; }

private:
    static inline bool (*s_FreeAdQuery)() = nullptr;

    SaveData m_SaveData;
    /// A play speed was set in memory only and has not been saved since.
    bool m_IsPlaySpeedPending = false;
    QuitSaveData m_QuitSaveData;
    bool m_IsNeedReviewPopup = false;

    std::string m_LatestVersion;
    std::string m_LimitVersion;
    int m_TermsOfUseVersion = 0;
    int m_AdInterstitialInterval = 300;
    int m_AdInterval = 60;
    std::map<int, LootBoxAd> m_LootBoxAds;
    std::map<int, TimeBonusSpan> m_TimeBonusSpans;
    int m_DropInterval = 3 * TimeUtil::HourSecond;
    int m_DropRate = 20;
    int m_ContinueGem = 30;
    int m_MinutePerGem = 1;
    std::vector<DistributingPresent> m_Presents;

    PlayAreaParams m_PlayAreaParams;
    LoadWorldParam m_LoadWorldParam;
};
