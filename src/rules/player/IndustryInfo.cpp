/*
 * Prices an investment from the shared level table and the industry's percentage rate.
 */
#include "rules/player/IndustryInfo.h"

#include "app/Saturate.h"
#include "rules/player/IndustryModel.h"

#include <cstdint>

int IndustryInfo::GetMaxLevel() const {
    return IndustryModel::Instance().GetMaxLevel();
}

int IndustryInfo::GetNextGold() const {
    if (!t_industry)
        return 0;
    // 250 gold at rate 150 gives 375.
    return Saturate(int64_t{IndustryModel::Instance().GetNextGold(t_industry->lv)} * m_industry.lv_rate / 100);
}
