/*
 * Works out which time bonus comes due first and records when one is taken. Each master is paired
 * with the player's row for it, TimeBonusInfo::GetNextTimeSpan turns the pair into a span, and the
 * smallest span wins. GetNextBonus applies the server's delays before comparing, while
 * GetAppearBonus compares the masters as they are passed in. CountupBonus writes the rows back to
 * the cache that GetPreparedTimeBonus reads, so a taking shows up in the next key-value map built.
 */
#include "rules/progress/TimeBonusModel.h"

#include "app/AppTime.h"
#include "app/Saturate.h"
#include "data/AppModel.h"
#include "data/DBModel.h"
#include "rules/Lookup.h"
#include "rules/player/InventoryModel.h"

#include <algorithm>

namespace {

DBMTimeBonusCache& Masters() {
    return DBModel::Instance().dbMTimeBonusCache();
}

/// The first of the bonuses that fall due soonest.
std::optional<DBMTimeBonus> FindFirstDue(const std::vector<DBMTimeBonus>& bonuses,
                                         const TimeBonusModel::KeyValue& rows) {
    if (bonuses.empty())
        return std::nullopt;
    const int64_t now = AppTime::UnixTime();
    // The clock is read once so that all spans are measured from the same moment. A bonus without
    // a row counts as 0, that is, due now, but one with a negative span still goes before it: of
    // the spans 30, 0 and -5 the last is picked.
    return *std::ranges::min_element(bonuses, {}, [&](const DBMTimeBonus& bonus) {
        const auto row = FindValue(rows, bonus.time_bonus_id);
        return row ? TimeBonusInfo::GetNextTimeSpan(bonus, *row, now) : 0;
    });
}

} // namespace

std::optional<DBMTimeBonus> TimeBonusModel::GetMasterTimeBonus(int timeBonusId) const {
    return Masters().Find(timeBonusId);
}

DBMTimeBonus TimeBonusModel::OverWriteTimeBonus(DBMTimeBonus timeBonus) {
    // The parameter is a copy, so the cached master keeps its own delay.
    if (const auto span = FindValue(AppModel::Instance().TimeBonusSpans(), timeBonus.time_bonus_id))
        timeBonus.delay_min = span->ts;
    return timeBonus;
}

DBTTimeBonus TimeBonusModel::GetPreparedTimeBonus(int timeBonusId) const {
    // A row made here is not stored; the player gets one in the cache when CountupBonus upserts
    // it.
    return DBModel::Instance().dbTTimeBonusCache().Find(timeBonusId).value_or(DBTTimeBonus::CreateById(timeBonusId));
}

TimeBonusModel::KeyValue TimeBonusModel::GetTimeBonusKeyValue() const {
    KeyValue rows;
    for (const DBMTimeBonus& bonus : Masters().Records())
        rows[bonus.time_bonus_id] = GetPreparedTimeBonus(bonus.time_bonus_id);
    return rows;
}

std::optional<TimeBonusInfo> TimeBonusModel::GetNextBonus() const {
    return GetNextBonusInfo(Masters().Records(), GetTimeBonusKeyValue());
}

std::optional<TimeBonusInfo> TimeBonusModel::GetNextBonusInfo(const std::vector<DBMTimeBonus>& timeBonuses,
                                                              const KeyValue& kvTimeBonus) const {
    // The caller's list is const, so the delays are replaced in a copy.
    std::vector<DBMTimeBonus> bonuses = timeBonuses;
    std::ranges::transform(bonuses, bonuses.begin(), OverWriteTimeBonus);
    const auto next = FindFirstDue(bonuses, kvTimeBonus);
    if (!next)
        return std::nullopt;
    // The latest taking of any bonus that has a master, even one absent from the lists passed in.
    // Takings at 100 and 250 give 250, and 0 remains when there has been none.
    int64_t lastUt = 0;
    for (const auto& [id, row] : GetTimeBonusKeyValue())
        lastUt = std::max(lastUt, row.last_ut);
    return TimeBonusInfo{*next, FindValue(kvTimeBonus, next->time_bonus_id), lastUt};
}

std::optional<DBMTimeBonus> TimeBonusModel::GetAppearBonus(const std::vector<DBMTimeBonus>& timeBonuses,
                                                           const KeyValue& kvTimeBonus) const {
    const auto isValid = [&](const DBMTimeBonus& bonus) {
        const auto row = FindValue(kvTimeBonus, bonus.time_bonus_id);
        // A bonus without a row has nothing to wait for and passes.
        return !row || IsValidAppear(bonus, *row, AppTime::UnixTime());
    };
    return FindFirstDue(Where(timeBonuses, isValid), kvTimeBonus);
}

bool TimeBonusModel::IsValidAppear(const DBMTimeBonus& timeBonus, const DBTTimeBonus& row, int64_t nowTime) {
    // The span already keeps a bonus at its daily limit waiting for tomorrow.
    return TimeBonusInfo::GetNextTimeSpan(timeBonus, row, nowTime) <= 0;
}

bool TimeBonusModel::ObtainReward(int timeBonusId, const RewardInfo& reward, bool isCountUp) {
    // The count goes first so that a refusal leaves the inventory untouched. Without isCountUp the
    // id is not looked at and the reward is granted directly.
    if (isCountUp && !CountupBonus(timeBonusId))
        return false;
    InventoryModel::Instance().ObtainReward(reward);
    return true;
}

bool TimeBonusModel::CountupBonus(int timeBonusId) {
    // Keeps rows from being created for ids that no master knows.
    if (!Masters().HasRecord(timeBonusId))
        return false;
    DBTTimeBonus row = GetPreparedTimeBonus(timeBonusId);
    // The old day's count has to be cleared before the increment, or this taking would be wiped
    // along with it.
    if (!row.IsToday())
        row.ClearCount();
    row.daily_count = SaturateAdd(row.daily_count, 1);
    row.last_ut = AppTime::UnixTime();
    DBModel::Instance().dbTTimeBonusCache().Upsert(row);
    return true;
}
