#pragma once

#include "data/master/DBMTimeBonus.h"
#include "data/player/DBTTimeBonus.h"

#include <cstdint>
#include <optional>

/// The time bonus on offer.
struct TimeBonusInfo {
    /// Seconds between two bonuses of any kind.
    static constexpr int MinTimeSpan = 180;

    DBMTimeBonus m_time_bonus;
    std::optional<DBTTimeBonus> t_time_bonus;
    /// When any bonus was last taken.
    int64_t m_LastTime = 0;

    /// Seconds until it may be taken; 0 or less means now.
    int64_t RestTime() const;
    bool IsAppear(bool isReadyAd) const { return !m_time_bonus.UseAd() || isReadyAd; }

    /// Seconds until a bonus is due by its own delay and daily limit; negative when overdue.
    static int64_t GetNextTimeSpan(const DBMTimeBonus& timeBonus, const DBTTimeBonus& row, int64_t nowTime);
};
