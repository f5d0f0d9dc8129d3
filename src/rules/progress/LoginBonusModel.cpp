/*
 * Decides which log-in bonuses are listed, and grants the day's rewards. On the first start of a
 * day, `GetTodayBonus(true)` opens or restarts rows and stores them, then `ObtainBonus` takes its
 * list, gives the rewards and raises each count. Later calls with false only read. The two share
 * the stored `bonus_count`, which excludes today before the grant and includes it afterwards, so
 * the order matters.
 */
#include "rules/progress/LoginBonusModel.h"

#include "app/AppTime.h"
#include "app/Saturate.h"
#include "app/TimeUtil.h"
#include "data/DBModel.h"
#include "data/master/DBMLoginBonusDetail.h"
#include "data/player/DBTLoginBonus.h"
#include "rules/player/InventoryModel.h"
#include "rules/player/UserModel.h"

#include <cstdint>

namespace {

DBTLoginBonusCache& Rows() {
    return DBModel::Instance().dbTLoginBonusCache();
}

/// By day.
std::vector<DBMLoginBonusDetail> GetDetails(int bonusId) {
    return DBModel::Instance().dbMLoginBonusDetailCache().FindByBonusId(bonusId);
}

} // namespace

std::vector<LoginBonusInfo> LoginBonusModel::GetTodayBonus(bool isTodayFirst) {
    const int64_t now = AppTime::UnixTime();
    std::vector<LoginBonusInfo> bonuses;
    for (const DBMLoginBonus& bonus : DBModel::Instance().dbMLoginBonusCache().Records()) {
        const std::vector<DBMLoginBonusDetail> details = GetDetails(bonus.login_bonus_id);
        // Bonuses without details are skipped before the last day is read from the end of the
        // list, which is sorted by day.
        if (details.empty() || !AppTime::IsInPeriod(now, bonus.open_dt, bonus.close_dt))
            continue;
        const int lastDay = details.back().login_day;

        auto row = Rows().Find(bonus.login_bonus_id);
        // A missing row means the bonus has not been opened. Only the day's first start may open
        // it.
        if (!row && isTodayFirst && CanUnlock(bonus))
            row = DBTLoginBonus{.login_bonus_id = bonus.login_bonus_id};
        if (!row)
            continue;

        if (isTodayFirst) {
            // A bonus that names itself as its successor repeats. It starts over on the first
            // start after its last day was counted.
            if (bonus.next_login_bonus_id == bonus.login_bonus_id && row->bonus_count >= lastDay)
                row->Refresh();
            // Stored now even if unchanged, because `ObtainBonus` counts the day only for a bonus
            // that has a row.
            Rows().Upsert(*row);
        }
        // A bonus that was finished today stays listed for the rest of the day.
        const bool isTaken =
            !isTodayFirst && TimeUtil::IsSameDay(row->last_ut, UserModel::Instance().GetUser().check_ut);
        // A day already taken is subtracted for the check. With 7 days and a count of 7, the bonus
        // is still listed as day 7 later that day (7 - 1 < 7), but on the next day's first start 7
        // < 7 fails and it is gone unless it repeats.
        if (row->bonus_count - (isTaken ? 1 : 0) < lastDay)
            bonuses.push_back({bonus, details, row->bonus_count + (isTodayFirst ? 1 : 0)});
    }
    return bonuses;
}

bool LoginBonusModel::CanUnlock(const DBMLoginBonus& rec) const {
    if (rec.prev_login_bonus_id == 0)
        return true;
    // The earlier bonus must have a row whose count reaches its last day. Since counts rise only
    // in `ObtainBonus`, a follower opens no sooner than the next first start after that.
    const auto row = Rows().Find(rec.prev_login_bonus_id);
    const std::vector<DBMLoginBonusDetail> details = GetDetails(rec.prev_login_bonus_id);
    return row && !details.empty() && row->bonus_count >= details.back().login_day;
}

void LoginBonusModel::ObtainBonus(InventoryModel& inventory, const std::vector<LoginBonusInfo>& bonuses) {
    const int64_t now = AppTime::UnixTime();
    for (const LoginBonusInfo& bonus : bonuses) {
        // One day may have several rewards, and all of them are granted.
        for (const DBMLoginBonusDetail& detail : bonus.details) {
            if (detail.login_day == bonus.today)
                inventory.ObtainReward(detail.ToRewardInfo());
        }
        if (auto row = Rows().Find(bonus.rec.login_bonus_id)) {
            row->bonus_count = SaturateAdd(row->bonus_count, 1);
            row->last_ut = now;
            Rows().Upsert(*row);
        }
    }
}
