#pragma once

#include "data/table/CacheMaster.h"

/// A product of the shop.
struct DBMPurchaseItem {
    int product_id = 0;
    std::string name_key;
    std::string info_key;
    /// Its identifier in every store.
    std::string product_key;
    /// Its identifier in each store, after the package identifier.
    std::string ios_key;
    std::string and_key;

    RECORD_FIELDS(product_id, name_key, info_key, product_key, ios_key, and_key)
    RECORD_KEY(int, product_id)
};

class DBMPurchaseItemCache : public CacheMaster<int, DBMPurchaseItem> {
public:
    DBMPurchaseItemCache() : CacheMaster("dbm_purchase_item") {}

    /// The first product with exactly this key.
    std::optional<DBMPurchaseItem> FindByProductKey(std::string_view productKey) const;
};
