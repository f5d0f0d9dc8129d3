/*
 * Answers from the game's saved records whether the player has already done what a step would
 * teach. It only reads, and the caller marks the step as done. A step without a case here is never
 * passed over.
 */
#include "screens/tutorial/TutorialRecords.h"

#include "data/DBModel.h"
#include "rules/player/IndustryModel.h"
#include "rules/progress/QuestModel.h"
#include "rules/world/WorldModel.h"

#include <algorithm>

namespace {

using enum TutorialStep;
using QuestType = DBMQuest::QuestType;

// One rewarded quest is enough, from either the general or the world quests.
bool IsAnyQuestRewarded() {
    const auto rewarded = [](const DBTQuest& row) { return row.achieveState() == DBTQuest::AchieveState::Rewarded; };
    return std::ranges::any_of(DBModel::Instance().dbTQuestCache().Records(), rewarded) ||
           std::ranges::any_of(DBModel::Instance().dbTWorldQuestCache().Records(), rewarded);
}

/// A quest of the type has counted something. Daily rows start over, but the feats keep their count.
bool HasQuestCounted(QuestType type) {
    const QuestModel::KeyValue rows = QuestModel::Instance().GetQuestKeyValue(false);
    return std::ranges::any_of(QuestModel::Instance().GetMasterQuestsByType(type), [&](const DBMQuest& quest) {
        const auto row = rows.find(quest.quest_id);
        // A quest without a row has counted nothing. A row whose count is 0 still passes if its
        // state has moved on from unachieved.
        return row != rows.end() && (row->second.count > 0 || !row->second.IsUnachieved());
    });
}

bool IsAnyIndustryContracted() {
    return std::ranges::any_of(IndustryModel::Instance().GetIndustryKeyValue(),
                               [](const auto& entry) { return entry.second.IsContracted(); });
}

// False as well when there is no current world.
bool IsAnyBuildingStanding() {
    const auto& world = WorldModel::Instance().currentWorld();
    return world && !world->buildings.empty();
}

} // namespace

bool TutorialRecords::IsTakenOnOwn(TutorialStep step) {
    switch (step) {
    case Tuto_Explore06: return IsAnyQuestRewarded();
    case Tuto_Organization04: return HasQuestCounted(QuestType::MergeGuard);
    // One contract answers for both steps.
    case Tuto_Guild01:
    case Tuto_Guild02: return IsAnyIndustryContracted();
    case Tuto_Build01: return IsAnyBuildingStanding();
    case Tuto_Result03: return WorldModel::Instance().CountWorldRecords(0) > 1;
    default: return false;
    }
}
