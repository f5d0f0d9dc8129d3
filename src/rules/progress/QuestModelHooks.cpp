/*
 * Turns game events into quest progress. A hook names the quest types it feeds and a rule for the
 * amount; `Advance` applies the rule to the quests of those types and counts the daily and weekly
 * ones it achieved, and `PassOn` feeds these counts to the quests about completing quests. That
 * chain runs one way, from daily quests to the quest for completing them and on to weekly ones, so
 * it ends. Level-ups and earlier liberations call `UpsertQuestAchieveState` themselves, because
 * they set or backfill a count.
 */
#include "app/Saturate.h"
#include "rules/Lookup.h"
#include "rules/progress/QuestModel.h"
#include "rules/progress/TitleModel.h"
#include "rules/world/WorldModel.h"

#include <utility>

namespace {

using Type = DBMQuest::QuestType;

// No value and 0 differ for `Advance`: without a value the quest is skipped, while 0 still goes on
// to `UpsertQuestAchieveState`.
std::optional<int> When(bool applies, int amount) {
    return applies ? std::optional(amount) : std::nullopt;
}

auto Every(int amount) {
    return [=](const DBMQuest&) { return amount; };
}

/// For quests that name exactly this id.
auto Naming(int id, int amount) {
    return [=](const DBMQuest& quest) { return When(quest.cond_value1 == id, amount); };
}

/// For quests that name this id or none.
auto Accepting(int id, int amount) {
    return [=](const DBMQuest& quest) { return When(quest.cond_value1 == 0 || quest.cond_value1 == id, amount); };
}

} // namespace

QuestModel::Completions QuestModel::Advance(std::initializer_list<Type> types, const Amount& amount,
                                            const std::function<void()>& onAchieved) {
    // Read once for the whole run, so `types` must not repeat a type. With a stored 3 and an
    // amount of 1, the second pass would start from 3 again and store 4, not 5.
    const KeyValue rows = GetQuestKeyValue(false);
    Completions completions;
    for (const Type type : types) {
        for (const DBMQuest& quest : GetMasterQuestsByType(type)) {
            const std::optional<int> count = amount(quest);
            // False from the upsert does not mean that nothing was stored. Progress short of the
            // target is kept, and the quest is merely left out of the completions.
            if (!count || !UpsertQuestAchieveState(GetPreparedQuest(rows, quest), quest, *count))
                continue;
            completions.daily += quest.IsDailyQuest() ? 1 : 0;
            completions.weekly += quest.IsWeeklyQuest() ? 1 : 0;
            if (onAchieved)
                onAchieved();
        }
    }
    return completions;
}

// A hook that achieves two daily quests and one weekly quest adds 2 to the daily counters and 1 to
// the weekly ones. A hook that drops the result of `Advance` adds to neither.
void QuestModel::PassOn(Completions completions) {
    if (completions.daily > 0)
        OnCompleteDailyQuests(completions.daily);
    if (completions.weekly > 0)
        OnCompleteWeeklyQuests(completions.weekly);
}

void QuestModel::OnCompleteDailyQuests(int count) {
    Advance({Type::CompleteDailyQuests}, Every(count), [this] {
        OnAchieveCompleteDailyQuest();
        TitleModel::Instance().SetDailyQuestAchieved(true);
    });
}

void QuestModel::OnAchieveCompleteDailyQuest() {
    // Only the weekly part is handed on. Passing on the daily part as well could lead back into
    // `OnCompleteDailyQuests`, which called this.
    PassOn({.weekly = Advance({Type::AchieveCompleteDailyQuest}, Every(1)).weekly});
}

void QuestModel::OnCompleteWeeklyQuests(int count) {
    Advance({Type::CompleteWeeklyQuests}, Every(count), [] { TitleModel::Instance().SetWeeklyQuestAchieved(true); });
}

void QuestModel::AddEnemyKill(int enemyId, int killCount) {
    m_EnemyKill = SaturateAdd(m_EnemyKill, killCount);
    m_EnemyKills[enemyId] = SaturateAdd(m_EnemyKills[enemyId], killCount);
}

void QuestModel::UpsertCurrentQuestAchieve() {
    // The buffer is emptied first, so that a notice's receiver that flushes again counts nothing twice.
    const int total = std::exchange(m_EnemyKill, 0);
    const std::map<int, int> kills = std::exchange(m_EnemyKills, {});
    if (total <= 0)
        return;
    // After 3 kills of enemy 5 and 2 of enemy 8, a quest without an enemy gets 5, one for enemy 5
    // gets 3 and one for enemy 9 gets 0. The total is kept apart from the map because
    // `SetEnemyKill` sets it alone.
    PassOn(Advance({Type::KillEnemy}, [&](const DBMQuest& quest) {
        return quest.cond_value1 <= 0 ? total : FindValue(kills, quest.cond_value1).value_or(0);
    }));
}

void QuestModel::OnArriveExplore(int) {
    UpsertCurrentQuestAchieve();
}

void QuestModel::OnStartExplore() {
    PassOn(Advance({Type::StartExplore}, Every(1)));
}

void QuestModel::OnExploredArea() {
    Advance({Type::ExploredArea}, Every(1));
}

void QuestModel::OnBeatBoss(int enemyId) {
    PassOn(Advance({Type::KillBoss}, [&](const DBMQuest& quest) {
        return When(quest.cond_value1 <= 0 || quest.cond_value1 == enemyId, 1);
    }));
}

void QuestModel::OnLiberateWorld(int worldId) {
    Advance({Type::LiberateWorld}, Naming(worldId, 1));
}

void QuestModel::OnNewWorld() {
    Advance({Type::NewWorld}, Every(1));
}

void QuestModel::OnJoinCharacter(int rarity) {
    Advance({Type::JoinCharacter}, Naming(rarity, 1));
}

void QuestModel::OnCharaEnhance() {
    PassOn(Advance({Type::EnhanceGuard, Type::EnhanceOrMergeGuard}, Every(1)));
}

void QuestModel::OnCharaMerge(int rarity) {
    // A merge also counts as a guard joining, but only for quests that name the resulting `rarity`
    // passed in.
    PassOn(Advance({Type::MergeGuard, Type::EnhanceOrMergeGuard, Type::JoinCharacter}, [&](const DBMQuest& quest) {
        return When(quest.questType() != Type::JoinCharacter || quest.cond_value1 == rarity, 1);
    }));
}

void QuestModel::OnCharaTerminate() {
    Advance({Type::TerminateGuard}, Every(1));
}

void QuestModel::OnEquipMaterial() {
    Advance({Type::EquipMaterial}, Every(1));
}

void QuestModel::OnObtainMaterialByExplore(int materialId, int count) {
    PassOn(Advance({Type::ObtainMaterialByExplore}, Accepting(materialId, count)));
}

void QuestModel::OnObtainMaterialAny(int materialId, int count) {
    PassOn(Advance({Type::ObtainMaterialAny}, Accepting(materialId, count)));
}

void QuestModel::OnCraft(int materialId, int matCount) {
    PassOn(Advance({Type::ObtainMaterialByCraft}, Accepting(materialId, matCount)));
}

void QuestModel::OnMapBuild(int buildId, int count) {
    PassOn({.weekly = Advance({Type::MapBuild}, Accepting(buildId, count)).weekly});
}

void QuestModel::OnContract() {
    PassOn(Advance({Type::Contract, Type::ContractOrInvest}, Every(1)));
}

void QuestModel::OnInvest(int industoryId) {
    // Quests of the combined type take any investment; only `Invest` quests look at which industry
    // it was.
    PassOn(Advance({Type::Invest, Type::ContractOrInvest}, [&](const DBMQuest& quest) {
        return quest.questType() == Type::Invest ? Accepting(industoryId, 1)(quest) : 1;
    }));
}

void QuestModel::OnDrawLootBox() {
    Advance({Type::DrawLootBox}, Every(1));
}

void QuestModel::OnShareApp() {
    Advance({Type::ShareApp}, Every(1));
}

void QuestModel::OnPlayerLvUp(int lv) {
    const KeyValue rows = GetQuestKeyValue(false);
    for (const DBMQuest& quest : GetMasterQuestsByType(Type::PlayerLvUp)) {
        DBTQuest row = GetPreparedQuest(rows, quest);
        // Achievement quests stay as they are once achieved. Other kinds go on and have their
        // count rewritten to the new level.
        if (quest.IsAchievementQuest() && !row.IsUnachieved())
            continue;
        // Without the reset, level 10 after a stored 9 would give 19.
        row.count = 0; // The count is the level itself.
        UpsertQuestAchieveState(row, quest, lv);
    }
}

bool QuestModel::CheckAlreadyAchieved(bool isWorldOnly) {
    const KeyValue rows = GetQuestKeyValue(isWorldOnly);
    const std::map<int, int> cleared = WorldModel::Instance().GetClearedWorldCountKeyValue();
    bool isCredited = false;
    for (const DBMQuest& quest : GetMasterQuestsByType(Type::LiberateWorld)) {
        const auto liberations = FindValue(cleared, quest.cond_value1);
        const auto row = FindValue(rows, quest.quest_id);
        // A world-only call must skip the other quests first: their rows are not in `rows`, so
        // they would look untouched and be credited again. The count test does the same for
        // repeated calls. A quest for world 3, liberated twice and without a row, is credited with
        // 2 once.
        if ((isWorldOnly && !quest.IsWorldQuest()) || quest.cond_value1 <= 0 || !liberations || (row && row->count > 0))
            continue;
        UpsertQuestAchieveState(GetPreparedQuest(rows, quest), quest, *liberations);
        // The upsert's own result is true only for an achieved quest, whereas partial credit
        // counts here too. Being in rank is what decides whether the amount was stored.
        isCredited = isCredited || IsInRank(quest);
    }
    return isCredited;
}
