/*
 * Describes quests as rows that carry their own goal and reward, and finds them by what they
 * count. The kind says how a quest is classed, while the type says which event advances it. Both
 * are stored as plain integers and cast on reading, and the cache groups rows by the stored type.
 */
#pragma once

#include "data/RewardInfo.h"
#include "data/table/CacheMaster.h"
#include "data/table/GroupIndex.h"

/// A quest: what it counts, how far, and the one reward it pays.
struct DBMQuest : RewardInfo {
    // Stored in quest_kind and used as a sort key within a type, so the numbers fix the order of
    // FindByQuestType.
    enum class QuestKind { Daily = 1, Weekly, Achievement, World };
    enum class QuestType {
        ExploredArea = 1,
        JoinCharacter,
        KillEnemy,
        ObtainMaterialByExplore,
        ObtainMaterialByCraft,
        EnhanceGuard,
        MergeGuard,
        TerminateGuard,
        MapBuild,
        // Numbers come from the table, so gaps must stay: MapBuild is 9 and 10 is unused.
        Contract = 11,
        Invest,
        DrawLootBox,
        PlayerLvUp,
        NewWorld,
        StartExplore,
        // StartExplore is 16 and 17 is unused; the names after this one run on from 18 to KillBoss
        // at 27.
        CompleteDailyQuests = 18,
        AchieveCompleteDailyQuest,
        CompleteWeeklyQuests,
        ShareApp,
        EnhanceOrMergeGuard,
        ContractOrInvest,
        EquipMaterial,
        LiberateWorld,
        ObtainMaterialAny,
        KillBoss,
    };

    static constexpr int MaxStartupPickup = 99;
    // First and last QuestKind, both included. They have to follow the enum if a kind is added.
    static constexpr int QuestKindStart = 1;
    static constexpr int QuestKindEnd = 4;

    int quest_id = 0;
    int quest_kind = 0;
    int sort_no = 0;
    /// Its place among the quests suggested to the player; 0 or less for none.
    int pickup_no = 0;
    std::string name_key;
    std::string info_key;
    int quest_type = 0;
    int quest_rank = 0;
    int cond_count = 0;
    /// What is counted (an enemy, a material, a rarity...), by quest type.
    int cond_value1 = 0;
    int cond_value2 = 0;
    int cond_value3 = 0;

    // Includes the reward columns inherited from RewardInfo, here with the material ones.
    RECORD_FIELDS(quest_id, quest_kind, sort_no, pickup_no, name_key, info_key, quest_type, quest_rank, cond_count,
                  cond_value1, cond_value2, cond_value3, item_id, item_count, material_id, material_count, character_id,
                  rarity, coin, vmoney)
    RECORD_KEY(int, quest_id)

    QuestKind questKind() const { return static_cast<QuestKind>(quest_kind); }
    // The cast checks nothing: a stored 10 gives a value that matches no enumerator.
    QuestType questType() const { return static_cast<QuestType>(quest_type); }
    bool IsDailyQuest() const { return questKind() == QuestKind::Daily; }
    bool IsWeeklyQuest() const { return questKind() == QuestKind::Weekly; }
    bool IsAchievementQuest() const { return questKind() == QuestKind::Achievement; }
    bool IsWorldQuest() const { return questKind() == QuestKind::World; }
    // Places 1 to 99 count as beginner quests; 0 and 100 do not.
    bool IsBeginnerQuest() const { return pickup_no >= 1 && pickup_no <= MaxStartupPickup; }
    // The rank is a minimum: a quest of rank 3 applies at world ranks 3 and 4, but not 2.
    bool IsValidWorldRank(int worldRank) const { return worldRank >= quest_rank; }
    // Copies the reward part alone and leaves the quest's own fields behind.
    RewardInfo ToRewardInfo() const { return *this; }
};

class DBMQuestCache : public CacheMaster<int, DBMQuest> {
public:
    DBMQuestCache() : CacheMaster("dbm_quest") {}

    /// The quests of a type by ascending kind, then id.
    std::vector<DBMQuest> FindByQuestType(DBMQuest::QuestType questType) const;

private:
    void OnAfterImport() override;

    GroupIndex<DBMQuest> m_KVQuestTypes;
};
