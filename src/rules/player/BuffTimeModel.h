#pragma once

#include "app/SingletonBase.h"
#include "data/master/DBMBuffTime.h"
#include "rules/player/BuffTimeInfo.h"

#include <optional>

/// Boosts bought with gems or an advert. They run on the clock, also while the game is closed.
class BuffTimeModel : public SingletonBase<BuffTimeModel> {
public:
    /// None for a type without a master; otherwise it always carries a row.
    std::optional<BuffTimeInfo> GetBuffTimeInfo(DBMBuffTime::BuffType buffType) const;
    /// Starts the buff unconditionally; gems are the caller's to charge.
    std::optional<BuffTimeInfo> StartBuffTime(DBMBuffTime::BuffType buffType, bool useGem);
};
