/*
 * Joins a buff's master with its stored row, and starts a buff by overwriting that row's count and
 * times.
 */
#include "rules/player/BuffTimeModel.h"

#include "app/AppTime.h"
#include "app/Saturate.h"
#include "app/TimeUtil.h"
#include "data/DBModel.h"
#include "data/player/DBTBuffTime.h"

std::optional<BuffTimeInfo> BuffTimeModel::GetBuffTimeInfo(DBMBuffTime::BuffType buffType) const {
    DBModel& db = DBModel::Instance();
    const auto master = db.dbMBuffTimeCache().Find(static_cast<int>(buffType));
    if (!master)
        return std::nullopt;
    // The substitute row is not stored until a start upserts it.
    return BuffTimeInfo{*master,
                        db.dbTBuffTimeCache().Find(master->buff_type).value_or(DBTBuffTime::CreateByType(buffType))};
}

std::optional<BuffTimeInfo> BuffTimeModel::StartBuffTime(DBMBuffTime::BuffType buffType, bool useGem) {
    auto info = GetBuffTimeInfo(buffType);
    if (!info)
        return std::nullopt;
    const int minutes = useGem ? info->m_buff_time.active_min_gem : info->m_buff_time.active_min_ads;
    DBTBuffTime& row = *info->t_buff_time;
    // Counted while last_ut still holds the previous start.
    row.daily_count = SaturateAdd(row.TodayCount(), 1);
    row.last_ut = AppTime::UnixTime();
    // The end counts from now, so a restart replaces the remaining time.
    row.limit_ut = row.last_ut + TimeUtil::MinToSec(minutes);
    DBModel::Instance().dbTBuffTimeCache().Upsert(row);
    return info;
}
