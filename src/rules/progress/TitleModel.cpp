/*
 * Lists titles by joining each master with the player's row, and awards those whose condition is
 * met. CheckTitleEarn walks the joined list, skips what is earned, asks CheckCondAchieved about
 * the rest and stores each success through SaveAchievedTitle. The conditions read live state from
 * the user, quest, industry and world models, so those must be up to date before the check runs.
 */
#include "rules/progress/TitleModel.h"

#include "app/AppTime.h"
#include "data/DBModel.h"
#include "data/player/DBTMap.h"
#include "data/player/DBTWorld.h"
#include "rules/Lookup.h"
#include "rules/player/EnchantModel.h"
#include "rules/player/IndustryInfo.h"
#include "rules/player/IndustryModel.h"
#include "rules/player/UserModel.h"
#include "rules/progress/QuestInfo.h"
#include "rules/progress/QuestModel.h"
#include "rules/world/WorldModel.h"

#include <algorithm>

namespace {

DBTTitleCache& Rows() {
    return DBModel::Instance().dbTTitleCache();
}

bool AreBeginnerQuestsDone() {
    // An empty quest list counts as done, because none_of holds when there is nothing to test.
    return std::ranges::none_of(QuestModel::Instance().PeekQuests(),
                                [](const QuestInfo& quest) { return quest.IsBeginnerQuest() && quest.IsUnachieved(); });
}

bool IsExplored(const DBTWorld& world) {
    // Cells that do not exist are passed over; otherwise a locked one among them would keep the
    // world unexplored for good.
    return std::ranges::none_of(world.maps, [](const DBTMap& map) { return map.IsExist() && map.IsLocked(); });
}

} // namespace

std::vector<DBMTitle> TitleModel::GetMasterTitles() const {
    return OrderBy(DBModel::Instance().dbMTitleCache().Records(), &DBMTitle::title_id);
}

std::vector<DBMTitle> TitleModel::GetMasterTitlesByType(DBMTitle::TitleType type) const {
    return DBModel::Instance().dbMTitleCache().FindByTitleType(type);
}

std::map<int, DBTTitle> TitleModel::GetTitleKeyValue() const {
    return ToKeyValue(Rows().Records(), &DBTTitle::title_id);
}

std::map<int, DBTTitle> TitleModel::GetEaenedTitles() const {
    // Takes any state above zero, whereas TitleInfo::IsEarned compares with the Earned value
    // itself.
    return ToKeyValue(Where(Rows().Records(), [](const DBTTitle& row) { return row.state > 0; }), &DBTTitle::title_id);
}

std::vector<TitleInfo> TitleModel::GetAllTitles(bool isEarnedOnly) const {
    std::vector<TitleInfo> titles;
    for (const DBMTitle& master : GetMasterTitles()) {
        // The filter goes by the presence of a row, not by its state, so a title with an unearned
        // row is listed even with isEarnedOnly. The result keeps the id order of GetMasterTitles.
        if (const auto row = Rows().Find(master.title_id))
            titles.push_back({master, row, EnchantModel::Instance().GetMasterEnchant(master.enchant_id)});
        else if (!isEarnedOnly)
            titles.push_back({master, std::nullopt, std::nullopt});
    }
    return titles;
}

void TitleModel::SetDailyQuestAchieved(bool isAchieved) {
    WorldModel::Instance().SetDailyQuestAchieved(isAchieved);
}

void TitleModel::SetWeeklyQuestAchieved(bool isAchieved) {
    WorldModel::Instance().SetWeeklyQuestAchieved(isAchieved);
}

std::vector<TitleInfo> TitleModel::CheckTitleEarn(int world_id) {
    std::vector<TitleInfo> earned;
    // The list is a snapshot made before the loop, so the rows stored inside it do not disturb the
    // iteration.
    for (const TitleInfo& title : GetAllTitles(false)) {
        if (!title.IsEarned() && CheckCondAchieved(title, world_id)) {
            SaveAchievedTitle(title);
            earned.push_back(title);
        }
    }
    return earned;
}

bool TitleModel::CheckCondAchieved(const TitleInfo& title, int world_id) const {
    const DBMTitle& master = title.m_title;
    // A cond_world of 0 accepts any world; a cond_world of 3 rejects world_id 2. The counters
    // below come from the current world whatever id is passed, so the two agree only when the
    // caller gives the current world's id.
    if (master.cond_world != 0 && master.cond_world != world_id)
        return false;

    using Type = DBMTitle::TitleType;
    const auto& world = WorldModel::Instance().currentWorld();
    const int goal = master.cond_value1;
    switch (master.titleType()) {
    case Type::PlayerLv: return UserModel::Instance().GetUser().lv >= goal;
    // Without a current world the counter is taken as 0, which still meets a goal of 0 or less.
    case Type::MoveDistance: return (world ? world->move_distance : 0) >= goal;
    case Type::ObtainMaterial: return (world ? world->obtain_material : 0) >= goal;
    case Type::Invest: return (world ? world->count_invest : 0) >= goal;
    case Type::Contract:
        return std::ranges::count_if(IndustryModel::Instance().GetIndustryInfos(), &IndustryInfo::IsContracted) >= goal;
    case Type::BeginnerQuest: return AreBeginnerQuestsDone();
    case Type::ExploreAllArea: return world && IsExplored(*world);
    // std::ssize is signed, so the comparison with the int goal involves no conversion to
    // unsigned.
    case Type::BuildRoad: return world && std::ssize(world->roads) >= goal;
    case Type::DailyQuest: return world && world->achieved_daily > 0;
    case Type::WeeklyQuest: return world && world->achieved_weekly > 0;
    }
    // Reached by a type that the switch does not name; such a title is not earned here.
    return false;
}

void TitleModel::SaveAchievedTitle(const TitleInfo& title) {
    // Stamps the present time, so a second call for the same title would move its date.
    // CheckTitleEarn avoids that by skipping earned titles.
    Rows().Upsert({title.m_title.title_id, static_cast<int>(DBTTitle::EarnState::Earned), AppTime::UnixTime()});
}
