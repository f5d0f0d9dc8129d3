/*
 * Restarts the day count and adds one completed cycle.
 */
#include "data/player/DBTLoginBonus.h"

#include <algorithm>

void DBTLoginBonus::Refresh() {
    bonus_count = 0;
    // The unsigned sum lets the largest int wrap to a negative, which max turns into 0.
    total = std::max(0, static_cast<int>(static_cast<uint32_t>(total) + 1));
}
