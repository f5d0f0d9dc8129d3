/*
 * Looks for quests and titles that cannot be advanced or finished, and for reward rows that do not
 * pay exactly one thing. CheckGoals visits the quests twice, first as goals and then, along with
 * login bonuses, presents and time bonuses, as rewards. CheckQuest and CheckTitle switch on the
 * type: accepted types return from inside the switch, so the failing Require behind it catches the
 * rest. Several limits are row counts of other tables, so adding or removing rows there changes
 * what passes here.
 */
#include "app/FormatText.h"
#include "data/master/DBMAreaEnemy.h"
#include "data/master/DBMQuest.h"
#include "data/master/DBMTitle.h"
#include "tools/content/check/DesignChecks.h"

namespace {

using Row = DesignData::Row;
using Kind = DBMQuest::QuestKind;
using Type = DBMQuest::QuestType;

constexpr int DaysInWeek = 7;

/// The types whose achievement counts towards finishing the day's quests.
const std::set<Type> DailyTypes = {Type::KillEnemy,
                                   Type::ObtainMaterialByExplore,
                                   Type::ObtainMaterialByCraft,
                                   Type::EnhanceGuard,
                                   Type::MergeGuard,
                                   Type::Contract,
                                   Type::Invest,
                                   Type::StartExplore,
                                   Type::EnhanceOrMergeGuard,
                                   Type::ContractOrInvest,
                                   Type::ObtainMaterialAny,
                                   Type::KillBoss};

Type TypeOf(const Row& quest) {
    return static_cast<Type>(quest["quest_type"]);
}

// Counts the quests of one kind that bring its completion nearer; weekly quests have two more
// types that count. The quest for completing the day is not in DailyTypes, so it does not count
// itself: five ordinary daily quests plus that one give 5.
int CountTowardsCompletion(const DesignData& data, Kind kind) {
    const auto counts = [&](const Row& quest) {
        const Type type = TypeOf(quest);
        return DailyTypes.contains(type) ||
               (kind == Kind::Weekly && (type == Type::MapBuild || type == Type::AchieveCompleteDailyQuest));
    };
    return static_cast<int>(std::ranges::count_if(data.Where("quest", "quest_kind", static_cast<int>(kind)), counts));
}

bool HasQuest(const DesignData& data, Type type) {
    return !data.Where("quest", "quest_type", static_cast<int>(type)).empty();
}

int Size(const DesignData& data, const char* table) {
    return static_cast<int>(data.Table(table).size());
}

// Only the upper end is tested. A limit of 0 therefore reports any positive value, which is how a
// goal with no way to advance is caught.
void RequireAtMost(DesignData& data, const Row& row, const char* column, int most) {
    data.Require(row[column] <= most, row, column, FormatText("no more than {0} can be reached", most));
}

void CheckQuest(DesignData& data, const Row& quest) {
    const int subject = quest["cond_value1"];
    // A subject of 0 means "any".
    const auto requireListed = [&](const char* table, const char* column) {
        // The subject is sought in the given column, which need not be the table's id, so the rule
        // can be narrower than existence: a material that exists but has no craft rows fails as
        // the subject of a crafting quest.
        data.Require(subject == 0 || !data.Where(table, column, subject).empty(), quest, "cond_value1",
                     FormatText("{0} is no {1} of dbm_{2}", subject, column, table));
    };
    // A subject of 0 accepts any boss, but any_of over no bosses is still false, so a boss quest
    // fails when area_enemy has none.
    const auto isItsBoss = [&](const Row& entry) { return subject == 0 || entry["enemy_id"] == subject; };
    // A higher rank will do as well: a quest of rank 3 passes if some world has rank 3 or 4.
    const auto isThisRank = [&](const Row& world) { return world["quest_rank"] >= quest["quest_rank"]; };
    data.Require(std::ranges::any_of(data.Table("world"), isThisRank), quest, "quest_rank", "no world has this rank");

    using enum Type;
    switch (TypeOf(quest)) {
    case KillEnemy: return requireListed("area_enemy", "enemy_id");
    case ObtainMaterialByExplore:
    case ObtainMaterialAny: return requireListed("material", "material_id");
    case ObtainMaterialByCraft: return requireListed("craft", "material_id");
    case MapBuild: return requireListed("build", "build_id");
    case Invest: return requireListed("material", "industry_id");
    case LiberateWorld: return data.RequireId(quest, "cond_value1", "world");
    // Here 0 is refused, unlike the types that go through requireListed; the subject must be from
    // 1 to 5.
    case JoinCharacter: return data.Require(subject >= 1 && subject <= 5, quest, "cond_value1", "is no rarity");
    case KillBoss: {
        const auto bosses = data.Where("area_enemy", "enemy_type", static_cast<int>(DBMAreaEnemy::EnemyType::Boss));
        return data.Require(std::ranges::any_of(bosses, isItsBoss), quest, "cond_value1", "is no area's boss");
    }
    case PlayerLvUp: return RequireAtMost(data, quest, "cond_count", Size(data, "player_lv"));
    // Only quests of kind World are held to the number of industries; for the other kinds
    // cond_count is left open.
    case Contract:
        if (quest["quest_kind"] == static_cast<int>(Kind::World))
            RequireAtMost(data, quest, "cond_count", Size(data, "industry"));
        return;
    case CompleteDailyQuests:
        return RequireAtMost(data, quest, "cond_count", CountTowardsCompletion(data, Kind::Daily));
    case CompleteWeeklyQuests:
        return RequireAtMost(data, quest, "cond_count", CountTowardsCompletion(data, Kind::Weekly));
    case AchieveCompleteDailyQuest:
        // The limit is one completed day for each day of the week. With no quest for completing
        // the day, nothing can be achieved and the limit drops to 0.
        return RequireAtMost(data, quest, "cond_count", HasQuest(data, CompleteDailyQuests) ? DaysInWeek : 0);
    // These types have nothing to look up, but they must be listed, or they would reach the
    // failing Require below.
    case ExploredArea:
    case EnhanceGuard:
    case MergeGuard:
    case TerminateGuard:
    case DrawLootBox:
    case NewWorld:
    case StartExplore:
    case ShareApp:
    case EnhanceOrMergeGuard:
    case ContractOrInvest:
    case EquipMaterial: return;
    }
    data.Require(false, quest, "quest_type", "nothing advances this type");
}

void CheckTitle(DesignData& data, const Row& title) {
    // A daily or weekly title moves only through the matching completion quest, so at least one
    // such quest must be in the table.
    const auto requireQuest = [&](Type type) {
        data.Require(HasQuest(data, type), title, "title_type",
                     FormatText("needs a quest of type {0}", static_cast<int>(type)));
    };
    using enum DBMTitle::TitleType;
    switch (static_cast<DBMTitle::TitleType>(title["title_type"])) {
    case PlayerLv: return RequireAtMost(data, title, "cond_value1", Size(data, "player_lv"));
    case Contract: return RequireAtMost(data, title, "cond_value1", Size(data, "industry"));
    case DailyQuest: return requireQuest(Type::CompleteDailyQuests);
    case WeeklyQuest: return requireQuest(Type::CompleteWeeklyQuests);
    case ObtainMaterial:
    case Invest:
    case BeginnerQuest:
    case ExploreAllArea:
    case BuildRoad: return;
    case MoveDistance: break;
    }
    data.Require(false, title, "title_type", "nothing advances this type");
}

/// The game pays only the first thing that a row sets.
void CheckReward(DesignData& data, const Row& row) {
    // Each pair names the column that sets a reward and the column that holds its amount; money is
    // its own amount. The order decides which of two rewards counts as the paid one.
    constexpr struct {
        const char *thing, *amount;
    } Rewards[] = {{"vmoney", "vmoney"},
                   {"item_id", "item_count"},
                   {"character_id", "rarity"},
                   {"coin", "coin"},
                   {"material_id", "material_count"}};
    bool isPaid = false;
    for (const auto& [thing, amount] : Rewards) {
        // The reward tables do not share all columns, so HasColumn has to come before the value is
        // read.
        if (!row.HasColumn(thing) || row[thing] == 0)
            continue;
        // With vmoney 10 and coin 500 in one row, vmoney comes first and is paid, and the report
        // falls on coin.
        data.Require(!isPaid, row, thing, "is never paid: a row pays one thing");
        data.Require(row[amount] >= 1, row, amount, "must be at least 1");
        isPaid = true;
    }
    data.Require(isPaid, row, "coin", "the row pays nothing");
    if (row.HasColumn("rarity"))
        RequireAtMost(data, row, "rarity", 5);
}

} // namespace

void CheckGoals(DesignData& data) {
    for (const Row& quest : data.Table("quest"))
        CheckQuest(data, quest);
    for (const Row& title : data.Table("title"))
        CheckTitle(data, title);
    for (const char* table : {"quest", "login_bonus_detail", "present_detail", "time_bonus"}) {
        for (const Row& row : data.Table(table))
            CheckReward(data, row);
    }
}
