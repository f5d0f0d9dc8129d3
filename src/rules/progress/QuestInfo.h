#pragma once

#include "data/master/DBMQuest.h"
#include "data/player/DBTQuest.h"

#include <optional>

/// A quest with the player's progress. Daily and weekly progress lapses at the moment it is read.
struct QuestInfo {
    DBMQuest m_quest;
    std::optional<DBTQuest> t_quest;

    DBTQuest::AchieveState achieveStateNow() const {
        return IsCurrent() ? t_quest->achieveState() : DBTQuest::AchieveState::None;
    }
    int Count() const { return IsCurrent() ? t_quest->count : 0; }
    bool IsUnachieved() const { return achieveStateNow() == DBTQuest::AchieveState::None; }
    bool CanGetReward() const { return achieveStateNow() == DBTQuest::AchieveState::Achieved; }
    bool IsBeginnerQuest() const { return m_quest.IsBeginnerQuest(); }

    /// There is progress, and it has not lapsed.
    bool IsCurrent() const {
        return t_quest && (!m_quest.IsDailyQuest() || t_quest->IsToday()) &&
               (!m_quest.IsWeeklyQuest() || t_quest->IsThisWeek());
    }
};
