/*
 * Carries a quest from its first progress to its paid reward. Progress goes through
 * `GetPreparedQuest` and `UpsertQuestAchieveState`, which stores the row, marks the list as out of
 * date and announces the quest when it reaches its target; `ObtainReward` then moves the row from
 * achieved to rewarded. `m_AchievedLists` caches by kind which rewards wait: `GetQuests` rebuilds
 * it, while achieving and obtaining adjust it in between. Notices and `onChanged` may call back
 * into the model, so the row is stored before either is raised.
 */
#include "rules/progress/QuestModel.h"

#include "app/AppText.h"
#include "app/AppTime.h"
#include "app/FormatText.h"
#include "app/Saturate.h"
#include "app/TimeEvent.h"
#include "app/TimeUtil.h"
#include "data/DBModel.h"
#include "rules/Lookup.h"
#include "rules/NoticeInfo.h"
#include "rules/NoticeManager.h"
#include "rules/player/InventoryModel.h"
#include "rules/world/EnemyModel.h"
#include "rules/world/WorldModel.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace {

using AchieveState = DBTQuest::AchieveState;
using QuestKind = DBMQuest::QuestKind;
using QuestType = DBMQuest::QuestType;

constexpr float KPIGatherSeconds = 1;

/// World quests are kept apart because they travel with their world's slot.
DBTQuestCache& TableOf(const DBMQuest& quest) {
    return quest.IsWorldQuest() ? DBModel::Instance().dbTWorldQuestCache() : DBModel::Instance().dbTQuestCache();
}

// Done means achieved or rewarded as of now. A daily quest finished yesterday has lapsed, reads as
// `None` and is not counted.
template <typename Test>
int CountDone(const std::vector<QuestInfo>& quests, Test test) {
    return static_cast<int>(std::ranges::count_if(
        quests, [&](const QuestInfo& quest) { return test(quest.m_quest) && !quest.IsUnachieved(); }));
}

} // namespace

void QuestModel::SetWorldQuestRank(int questRank) {
    m_WorldQuestRank = questRank;
    MarkChanged();
}

void QuestModel::ClearWorldQuest() {
    DBModel::Instance().dbTWorldQuestCache().Drop();
    MarkChanged();
}

void QuestModel::SetMapNo(int startNo, int arrivalNo) {
    m_StartMapNo = startNo;
    m_ArrivalMapNo = arrivalNo;
}

std::vector<DBMQuest> QuestModel::GetMasterQuests() const {
    return OrderBy(DBModel::Instance().dbMQuestCache().Records(),
                   [](const DBMQuest& quest) { return std::tuple(quest.quest_kind, quest.quest_id); });
}

std::vector<DBMQuest> QuestModel::GetMasterQuestsByType(QuestType type) const {
    return DBModel::Instance().dbMQuestCache().FindByQuestType(type);
}

QuestModel::KeyValue QuestModel::GetQuestKeyValue(bool isWorldOnly) const {
    KeyValue rows = ToKeyValue(DBModel::Instance().dbTWorldQuestCache().Records(), &DBTQuest::quest_id);
    // `merge` leaves keys that are already present, so a world row would win over another row with
    // the same id.
    if (!isWorldOnly)
        rows.merge(ToKeyValue(DBModel::Instance().dbTQuestCache().Records(), &DBTQuest::quest_id));
    return rows;
}

// `kv` must cover the table that holds this quest. A stored row missing from it looks like no
// progress at all, and storing the result would then replace the real count.
DBTQuest QuestModel::GetPreparedQuest(const KeyValue& kv, const DBMQuest& quest) const {
    const QuestInfo info{quest, FindValue(kv, quest.quest_id)};
    DBTQuest row = info.t_quest.value_or(DBTQuest::CreateById(quest.quest_id));
    if (!info.IsCurrent())
        row.ClearCount();
    return row;
}

void QuestModel::MarkChanged() {
    // Raised before the callback, so that a receiver asking `IsNeedReSearch` gets the new answer.
    m_IsNeedReSeaech = true;
    onChanged();
}

bool QuestModel::IsInRank(const DBMQuest& quest) const {
    return !quest.IsWorldQuest() || quest.IsValidWorldRank(m_WorldQuestRank);
}

// Only the step that reaches the target returns true. With a `cond_count` of 10 and a stored 8,
// adding 5 stores 13 and achieves the quest; 5 more stores 18 and returns false, because the row
// is no longer unachieved. An amount of 0 still stamps and stores the row and raises `onChanged`.
bool QuestModel::UpsertQuestAchieveState(DBTQuest row, const DBMQuest& quest, int count) {
    if (!IsInRank(quest))
        return false;
    row.count = SaturateAdd(row.count, count);
    const bool isAchieved = row.IsUnachieved() && row.count >= quest.cond_count;
    if (isAchieved)
        row.state = static_cast<int>(AchieveState::Achieved);
    row.quest_ut = AppTime::UnixTime();
    TableOf(quest).Upsert(row);
    MarkChanged();
    if (isAchieved)
        AchieveAction(quest);
    return isAchieved;
}

void QuestModel::AchieveAction(const DBMQuest& quest) {
    m_AchievedLists[quest.questKind()].insert(quest.quest_id);
    const std::string name = FormatQuestInfo(AppText::GetStrNoBreak(quest.name_key), quest);
    // The words around the name are the language's own, as is its colon.
    NoticeManager::Instance().Push(AppRes::ToFormat(AppRes::Str::msg_quest_achieve_notice, name),
                                   NoticeInfo::NoticeType::Normal);
    SendKPILog(quest);
}

void QuestModel::SendKPILog(const DBMQuest& quest) {
    if (!quest.IsAchievementQuest())
        return;
    // Only an id that enters an empty cache starts the timer: quests achieved at 0, 0.4 and 0.9
    // seconds go out as one report. `std::exchange` empties the cache before the report is made,
    // so the next id starts a timer of its own.
    if (m_KPIAchieveCache.empty())
        TimeEvent::DelayCall(KPIGatherSeconds, {this, [this] { onLogAchieve(std::exchange(m_KPIAchieveCache, {})); }});
    m_KPIAchieveCache.push_back(quest.quest_id);
}

std::vector<QuestInfo> QuestModel::PeekQuests() const {
    const KeyValue rows = GetQuestKeyValue(false);
    std::vector<QuestInfo> quests;
    for (const DBMQuest& quest : GetMasterQuests()) {
        if (IsInRank(quest))
            quests.push_back({quest, FindValue(rows, quest.quest_id)});
    }
    return quests;
}

std::vector<QuestInfo> QuestModel::GetQuests() {
    m_lastSearchUt = AppTime::UnixTime();
    m_IsNeedReSeaech = false;
    // Rebuilding from nothing is how ids go away whose progress has lapsed or whose world quest
    // has fallen out of rank.
    m_AchievedLists.clear();

    std::vector<QuestInfo> quests = PeekQuests();
    for (const QuestInfo& quest : quests) {
        if (quest.CanGetReward())
            m_AchievedLists[quest.m_quest.questKind()].insert(quest.m_quest.quest_id);
    }
    return quests;
}

bool QuestModel::IsNeedReSearch() const {
    // A new day counts as a change because daily and weekly progress lapses on being read, without
    // a write that would call `MarkChanged`.
    return m_IsNeedReSeaech || !TimeUtil::IsSameDay(m_lastSearchUt, AppTime::UnixTime());
}

std::optional<QuestInfo> QuestModel::PickupQuest(const std::vector<QuestInfo>& quests) const {
    const auto open =
        Where(quests, [](const QuestInfo& quest) { return quest.m_quest.pickup_no > 0 && quest.IsUnachieved(); });
    if (open.empty())
        return std::nullopt;
    // `std::ranges::min` needs a range that is not empty, hence the return above. Equal pickup
    // numbers go to the lower id: (1, 7) comes before (1, 9) and (2, 3).
    return std::ranges::min(
        open, {}, [](const QuestInfo& quest) { return std::tuple(quest.m_quest.pickup_no, quest.m_quest.quest_id); });
}

bool QuestModel::ExistAchievedQuest() {
    // Until the first listing the cache knows only quests achieved since the start, and rewards
    // already waiting in the stored rows would be missed.
    if (m_lastSearchUt <= 0)
        GetQuests();
    return std::ranges::any_of(m_AchievedLists, [](const auto& list) { return !list.second.empty(); });
}

std::map<QuestKind, int> QuestModel::GetAchievedCountList() const {
    std::map<QuestKind, int> counts;
    // Kinds with nothing waiting get an explicit 0, since `m_AchievedLists` has entries only for
    // kinds it has met.
    for (int kind = DBMQuest::QuestKindStart; kind <= DBMQuest::QuestKindEnd; ++kind)
        counts[static_cast<QuestKind>(kind)] = 0;
    for (const auto& [kind, ids] : m_AchievedLists)
        counts[kind] = static_cast<int>(ids.size());
    return counts;
}

int QuestModel::CountAchieved(const std::vector<QuestInfo>& quests, QuestKind questKind) {
    return CountDone(quests, [&](const DBMQuest& quest) { return quest.questKind() == questKind; });
}

int QuestModel::CountPickupAchieved(const std::vector<QuestInfo>& quests) {
    return CountDone(quests, [](const DBMQuest& quest) { return quest.pickup_no > 0; });
}

// The order of the arguments is a contract with the texts: kill quests pass the count and then the
// name, a liberation quest the world's name alone, and the others the count and the three raw
// conditions.
std::string QuestModel::FormatQuestInfo(std::string_view format, const DBMQuest& quest) {
    switch (quest.questType()) {
    case QuestType::KillEnemy:
        return FormatText(format, quest.cond_count, GetEnemyName(quest.cond_value1, AppRes::Str::name_enemy));
    case QuestType::KillBoss:
        return FormatText(format, quest.cond_count, GetEnemyName(quest.cond_value1, AppRes::Str::name_boss));
    case QuestType::LiberateWorld:
        return FormatText(format, WorldModel::Instance().GetUnlockedWorldName(quest.cond_value1));
    default: return FormatText(format, quest.cond_count, quest.cond_value1, quest.cond_value2, quest.cond_value3);
    }
}

std::string QuestModel::GetEnemyName(int enemyId, AppRes::Str defStr) {
    return enemyId == 0 ? AppRes::ToText(defStr) : EnemyModel::Instance().GetEnemyName(enemyId);
}

std::optional<DBMQuest> QuestModel::ObtainReward(int questId) {
    const auto quest = DBModel::Instance().dbMQuestCache().Find(questId);
    // Tests the stored row, not the caller's `QuestInfo`, which may be stale. A second call finds
    // the quest rewarded and grants nothing, and so does a call for a daily quest whose progress
    // lapsed overnight.
    if (!quest || !QuestInfo{*quest, TableOf(*quest).Find(questId)}.CanGetReward())
        return std::nullopt;
    InventoryModel::Instance().ObtainReward(quest->ToRewardInfo());

    // Read only now: a guard who came as the reward may have advanced this very quest.
    DBTQuest row = GetPreparedQuest(GetQuestKeyValue(false), *quest);
    row.state = static_cast<int>(AchieveState::Rewarded);
    TableOf(*quest).Upsert(row);
    m_AchievedLists[quest->questKind()].erase(questId);
    MarkChanged();
    return quest;
}

std::vector<DBMQuest> QuestModel::ObtainKindRewards(QuestKind quest_kind) {
    std::vector<DBMQuest> rewarded;
    // The loop walks a copy and `ObtainReward` tests each quest again, so changes caused by one
    // reward can neither upset the loop nor pay a quest twice. A quest achieved along the way
    // waits for the next call.
    for (const QuestInfo& quest : GetQuests()) {
        if (quest.m_quest.questKind() == quest_kind && quest.CanGetReward() && ObtainReward(quest))
            rewarded.push_back(quest.m_quest);
    }
    return rewarded;
}
