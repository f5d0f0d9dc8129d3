/*
 * Prices a buff in gems, rounding down: 50 minutes at 15 per gem cost 3.
 */
#include "data/master/DBMBuffTime.h"

#include "data/AppModel.h"

int DBMBuffTime::NeedGem() const {
    const int minutePerGem = AppModel::Instance().MinutePerGem();
    return minutePerGem > 0 ? active_min_gem / minutePerGem : 0;
}
