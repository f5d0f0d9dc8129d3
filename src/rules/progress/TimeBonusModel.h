#pragma once

#include "app/SingletonBase.h"
#include "data/RewardInfo.h"
#include "data/master/DBMTimeBonus.h"
#include "data/player/DBTTimeBonus.h"
#include "rules/progress/TimeBonusInfo.h"

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

/// Small rewards that come back some minutes after they were taken, a limited number of times a day.
class TimeBonusModel : public SingletonBase<TimeBonusModel> {
public:
    using KeyValue = std::map<int, DBTTimeBonus>;

    std::optional<DBMTimeBonus> GetMasterTimeBonus(int timeBonusId) const;
    /// The master with the server setting's delay, when that names one.
    static DBMTimeBonus OverWriteTimeBonus(DBMTimeBonus timeBonus);
    DBTTimeBonus GetPreparedTimeBonus(int timeBonusId) const;
    /// A prepared row for every master.
    KeyValue GetTimeBonusKeyValue() const;

    /// The bonus that is due first. None without masters.
    std::optional<TimeBonusInfo> GetNextBonus() const;
    std::optional<TimeBonusInfo> GetNextBonusInfo(const std::vector<DBMTimeBonus>& timeBonuses,
                                                  const KeyValue& kvTimeBonus) const;
    /// The longest overdue of the bonuses that are due now by their masters' own delays.
    std::optional<DBMTimeBonus> GetAppearBonus(const std::vector<DBMTimeBonus>& timeBonuses,
                                               const KeyValue& kvTimeBonus) const;
    static bool IsValidAppear(const DBMTimeBonus& timeBonus, const DBTTimeBonus& row, int64_t nowTime);

    /// With `isCountUp` the taking is counted first, and nothing is granted for a bonus without a master.
    bool ObtainReward(int timeBonusId, const RewardInfo& reward, bool isCountUp);
    /// False without a master.
    bool CountupBonus(int timeBonusId);
};
