#pragma once

#include "app/SingletonBase.h"
#include "data/master/DBMLoginBonus.h"
#include "rules/progress/LoginBonusInfo.h"

#include <vector>

class InventoryModel;

/// Log-in bonuses, which advance by one day for each calendar day on which the game is started.
class LoginBonusModel : public SingletonBase<LoginBonusModel> {
public:
    /// The bonuses to show now. On the day's first start it also opens bonuses and starts repeating ones over.
    std::vector<LoginBonusInfo> GetTodayBonus(bool isTodayFirst);
    /// The bonus that must come before this one is finished, or there is none.
    bool CanUnlock(const DBMLoginBonus& rec) const;
    /// Grants today's rewards and counts the day. For the day's first start only.
    void ObtainBonus(InventoryModel& inventory, const std::vector<LoginBonusInfo>& bonuses);
};
