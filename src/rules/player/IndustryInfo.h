#pragma once

#include "data/master/DBMIndustry.h"
#include "data/master/DBMIndustryUnlock.h"
#include "data/player/DBTIndustry.h"

#include <optional>
#include <vector>

/// One condition of an industry: another that must be contracted at some level.
struct IndustryUnlockInfo {
    DBMIndustryUnlock m_unlock;
    DBMIndustry m_target;
    bool isAchieved = false;
};

/// An industry with the player's standing in it.
struct IndustryInfo {
    DBMIndustry m_industry;
    std::optional<DBTIndustry> t_industry;
    bool isUnlocked = false;
    std::vector<IndustryUnlockInfo> unlockConditions;

    bool IsContracted() const { return t_industry && t_industry->IsContracted(); }
    bool IsUnlocked() const { return isUnlocked; }
    int GetMaxLevel() const;
    bool IsMaxLevel() const { return t_industry && t_industry->lv >= GetMaxLevel(); }
    /// The price of the next investment.
    int GetNextGold() const;
};
