/*
 * Filters the cached rows down to one party and sorts what remains.
 */
#include "data/player/DBTParty.h"

#include <algorithm>

std::vector<DBTParty> DBTPartyCache::FindByPartyNo(int partyNo) const {
    // A separate list, so erasing and sorting leave the cache alone.
    auto members = Records();
    std::erase_if(members, [partyNo](const DBTParty& row) { return row.party_no != partyNo; });
    std::ranges::stable_sort(members, {}, &DBTParty::character_uid);
    return members;
}
