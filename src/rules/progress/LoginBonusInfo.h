#pragma once

#include "data/master/DBMLoginBonus.h"
#include "data/master/DBMLoginBonusDetail.h"

#include <vector>

/// A log-in bonus with the rewards of all its days.
struct LoginBonusInfo {
    DBMLoginBonus rec;
    std::vector<DBMLoginBonusDetail> details;
    /// The day to show and grant, from 1.
    int today = 0;
};
