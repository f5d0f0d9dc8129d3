#pragma once

#include "app/AppRes.h"
#include "app/SingletonBase.h"
#include "data/master/DBMQuest.h"
#include "data/player/DBTQuest.h"
#include "engine/core/Callback.h"
#include "rules/progress/QuestInfo.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

/// Daily, weekly, achievement and world quests: their progress, and their rewards. Achieving a quest pushes a notice,
/// whose receiver may call straight back into this model. Every change to what `GetQuests` would list raises
/// `onChanged`, so that whoever shows quests learns of it without watching each hook.
class QuestModel : public SingletonBase<QuestModel> {
public:
    using KeyValue = std::map<int, DBTQuest>;

    /// World quests above the current world's rank are neither listed nor advanced.
    int WorldQuestRank() const { return m_WorldQuestRank; }
    void SetWorldQuestRank(int questRank);
    /// Forgets the world quests' progress, for a new world.
    void ClearWorldQuest();
    void SetMapNo(int startNo, int arrivalNo);
    int StartMapNo() const { return m_StartMapNo; }
    int ArrivalMapNo() const { return m_ArrivalMapNo; }

    /// Both by kind, then id.
    std::vector<DBMQuest> GetMasterQuests() const;
    std::vector<DBMQuest> GetMasterQuestsByType(DBMQuest::QuestType type) const;
    KeyValue GetQuestKeyValue(bool isWorldOnly) const;
    /// The row that progress is added to: cleared when it has lapsed, new when there is none.
    DBTQuest GetPreparedQuest(const KeyValue& kv, const DBMQuest& quest) const;
    /// Adds progress and stores it. True when that achieved the quest.
    bool UpsertQuestAchieveState(DBTQuest row, const DBMQuest& quest, int count);

    // Listing

    /// Also rebuilds the lists of achieved quests.
    std::vector<QuestInfo> GetQuests();
    /// The same list for a passing look, which leaves `IsNeedReSearch` standing for whoever shows the quests.
    std::vector<QuestInfo> PeekQuests() const;
    /// The list that `GetQuests` last gave may be out of date.
    bool IsNeedReSearch() const;
    /// The first featured quest that is still to do.
    std::optional<QuestInfo> PickupQuest(const std::vector<QuestInfo>& quests) const;
    /// Whether any reward waits, and how many wait in each of the four kinds.
    bool ExistAchievedQuest();
    std::map<DBMQuest::QuestKind, int> GetAchievedCountList() const;
    /// These count rewarded quests too.
    static int CountAchieved(const std::vector<QuestInfo>& quests, DBMQuest::QuestKind questKind);
    static int CountPickupAchieved(const std::vector<QuestInfo>& quests);
    /// Fills a quest's name or description with its count and conditions.
    static std::string FormatQuestInfo(std::string_view format, const DBMQuest& quest);
    /// The text of `defStr` for an id of 0.
    static std::string GetEnemyName(int enemyId, AppRes::Str defStr);

    // Rewards. None, changing nothing, unless the quest's reward waits now.

    std::optional<DBMQuest> ObtainReward(int questId);
    std::optional<DBMQuest> ObtainReward(const QuestInfo& questInfo) {
        return ObtainReward(questInfo.m_quest.quest_id);
    }
    std::vector<DBMQuest> ObtainKindRewards(DBMQuest::QuestKind quest_kind);

    // Progress hooks, one for each countable event. The caller saves afterwards.

    /// Kills are buffered until `UpsertCurrentQuestAchieve`.
    void AddEnemyKill(int enemyId, int killCount);
    int EnemyKill() const { return m_EnemyKill; }
    void SetEnemyKill(int kills) { m_EnemyKill = kills; }
    void UpsertCurrentQuestAchieve();
    void OnArriveExplore(int mapNo);
    void OnStartExplore();
    void OnExploredArea();
    void OnBeatBoss(int enemyId);
    void OnLiberateWorld(int worldId);
    void OnNewWorld();
    void OnJoinCharacter(int rarity);
    void OnCharaEnhance();
    void OnCharaMerge(int rarity);
    void OnCharaTerminate();
    void OnEquipMaterial();
    void OnObtainMaterialByExplore(int materialId, int count);
    void OnObtainMaterialAny(int materialId, int count);
    void OnCraft(int materialId, int matCount);
    void OnMapBuild(int buildId, int count);
    void OnContract();
    void OnInvest(int industoryId);
    void OnDrawLootBox();
    void OnPlayerLvUp(int lv);
    void OnShareApp();
    /// Credits liberation quests with liberations made before they could count. True when any was credited.
    bool CheckAlreadyAchieved(bool isWorldOnly);

    /// Raised inside each change, often several times in one hook, so a receiver notes it and lists the quests once the
    /// hook is over. Set by the scene that shows quests; it ends with its owner.
    engine::Callback<> onChanged;

    /// For analytics: the ids of the achievement quests achieved within one second, reported together.
    static inline engine::Callback<const std::vector<int>&> onLogAchieve;

private:
    /// How many daily and weekly quests a hook has just achieved.
    struct Completions {
        int daily = 0;
        int weekly = 0;
    };
    /// What a hook adds to a quest; none leaves the quest untouched.
    using Amount = std::function<std::optional<int>(const DBMQuest&)>;

    Completions Advance(std::initializer_list<DBMQuest::QuestType> types, const Amount& amount,
                        const std::function<void()>& onAchieved = {});
    void PassOn(Completions completions);
    void OnCompleteDailyQuests(int count);
    void OnAchieveCompleteDailyQuest();
    void OnCompleteWeeklyQuests(int count);

    /// The list that `GetQuests` last gave is out of date.
    void MarkChanged();
    bool IsInRank(const DBMQuest& quest) const;
    void AchieveAction(const DBMQuest& quest);
    void SendKPILog(const DBMQuest& quest);

    /// The quests of each kind whose reward waits.
    std::map<DBMQuest::QuestKind, std::set<int>> m_AchievedLists;
    bool m_IsNeedReSeaech = true;
    int64_t m_lastSearchUt = 0;
    int m_WorldQuestRank = 0;
    std::vector<int> m_KPIAchieveCache;
    int m_EnemyKill = 0;
    std::map<int, int> m_EnemyKills;
    int m_StartMapNo = 0;
    int m_ArrivalMapNo = 0;
};
