/*
 * Builds named events with their parameters and hands them to the engine's analytics client, along
 * with the start and opt-out calls. Player statistics are partly reduced to buckets by
 * `GetRangeStrings` before they are sent.
 */
#include "services/KPILogModel.h"

#include "services/clients/Clients.h"

namespace KPILogModel {
namespace {

void LogEvent(std::string name, std::vector<AnalyticsEvent::Parameter> parameters) {
    Clients::EngineAnalytics().LogEvent({std::move(name), std::move(parameters)});
}

} // namespace

void DisableEngineAnalyticsOnStartup() {
    Clients::EngineAnalytics().SetInitializeOnStartup(false);
}

void InitializeEngineAnalytics() {
    Clients::EngineAnalytics().ResumeInitialization();
}

bool IsPlayerOptedOut() {
    return Clients::EngineAnalytics().IsPlayerOptedOut();
}

void ShowOptOutPage() {
    Clients::EngineAnalytics().ShowOptOutPage();
}

void LogEventReview(ReviewPopup::ReviewAction action) {
    // The enumerator's name is the reported value, so renaming an enumerator changes what is sent.
    LogEvent("app_revew", {{"review", std::string(engine::EnumName(action))}});
}

void LogEventRewardAd(RewardAdType rewardType) {
    LogEvent("reward_ad", {{"rewardType", std::string(engine::EnumName(rewardType))}});
}

void LogEventPlayerStats(int lv, int worldId, int unlockedWorlds, int worldRecords, int characters, int achievements,
                         int pickupQuests, int titles) {
    // The level goes out both exactly and as a bucket, so level 7 is sent as 7 and "6-10".
    // Records, characters and achievements are sent as buckets only.
    LogEvent("player_stats", {{"lv", lv},
                              {"lv_range", GetRangeStrings(lv, 1, LvRanges)},
                              {"worlds", unlockedWorlds},
                              {"world_id", worldId},
                              {"world_rec_range", GetRangeStrings(worldRecords, 1, WorldRecRanges)},
                              {"chara_range", GetRangeStrings(characters, 1, CharaRanges)},
                              {"achieve_range", GetRangeStrings(achievements, 1, AchieveRanges)},
                              {"quest_pickup", pickupQuests},
                              {"titles", titles}});
}

void LogEventTutorialStats(int doneCount, std::string_view nextStepName) {
    LogEvent("tuto_stats", {{"tuto_count", doneCount}, {"tuto_step", std::string(nextStepName)}});
}

void LogEventBeatBoss(int enemyId) {
    LogEvent("beat_boss", {{"boss_id", std::to_string(enemyId)}});
}

// The bounds must ascend, because the first one that is not below the number wins. With `LvRanges`
// and start 1, the number 7 fails 5, moves the start to 6 and meets 10, giving "6-10". A number
// below the start still lands in the first bucket.
std::string GetRangeStrings(int number, int start, std::span<const int> ranges) {
    for (const int bound : ranges) {
        if (number <= bound)
            return std::to_string(start) + "-" + std::to_string(bound);
        start = bound + 1;
    }
    return std::to_string(start) + "-";
}

} // namespace KPILogModel
