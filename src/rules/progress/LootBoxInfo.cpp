/*
 * Works out the seconds left until the next advert draw, or 0 without an earlier one.
 */
#include "rules/progress/LootBoxInfo.h"

#include "app/AppTime.h"
#include "app/Saturate.h"

#include <algorithm>

int LootBoxInfo::RestAdTime() const {
    if (!t_lootbox || t_lootbox->last_ad_ut == 0)
        return 0;
    return std::max(Saturate(t_lootbox->last_ad_ut + adInterval - AppTime::UnixTime()), 0);
}
