#pragma once

#include "engine/core/EnumNames.h"
#include "services/ReviewPopup.h"

#include <array>
#include <span>

/// The game's side of the engine's analytics service.
namespace KPILogModel {

/// Numbered as the advert kinds of the same names.
enum class RewardAdType { Continue = 2, LootBox, DropGuard, ExBonus, TimeBonus, SpeedUp };

inline constexpr std::array LvRanges{5, 10, 15, 20};
inline constexpr std::array CharaRanges{5, 10, 20, 30, 40, 50, 100, 150, 200};
inline constexpr std::array AchieveRanges{5, 10, 15, 20, 30, 40, 50, 60, 70, 80, 90, 100};
inline constexpr std::array WorldRecRanges = AchieveRanges;

void DisableEngineAnalyticsOnStartup();
void InitializeEngineAnalytics();
bool IsPlayerOptedOut();
void ShowOptOutPage();

void LogEventReview(ReviewPopup::ReviewAction action);
void LogEventRewardAd(RewardAdType rewardType);
void LogEventPlayerStats(int lv, int worldId, int unlockedWorlds, int worldRecords, int characters, int achievements,
                         int pickupQuests, int titles);
void LogEventTutorialStats(int doneCount, std::string_view nextStepName);
/// Takes a `TutorialStep`, which belongs to a higher layer.
template <class Step>
    requires std::is_enum_v<Step>
void LogEventTutorialStats(int doneCount, Step nextStep) {
    LogEventTutorialStats(doneCount, engine::EnumName(nextStep));
}
void LogEventBeatBoss(int enemyId);

/// The bucket of a number among upper bounds: "6-10", or "21-" beyond the last.
std::string GetRangeStrings(int number, int start, std::span<const int> ranges);

} // namespace KPILogModel
