/*
 * Scans the records in order for an exact product_key; gives a copy of the match, or nothing if
 * there is none.
 */
#include "data/master/DBMPurchaseItem.h"

#include <algorithm>

std::optional<DBMPurchaseItem> DBMPurchaseItemCache::FindByProductKey(std::string_view productKey) const {
    const auto found = std::ranges::find(Records(), productKey, &DBMPurchaseItem::product_key);
    if (found == Records().end())
        return std::nullopt;
    return *found;
}
