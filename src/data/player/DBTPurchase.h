/*
 * Keeps one purchase row per product id in a cached table. A row from CreateById has state None,
 * so it counts as not purchased until purchase_stat is set.
 */
#pragma once

#include "data/table/CacheTable.h"

/// Whether and when the player bought a product.
struct DBTPurchase {
    enum class State { None, Purchased };

    int product_id = 0;
    int purchase_stat = 0;
    int64_t purchase_ut = 0;
    int64_t check_ut = 0;

    RECORD_FIELDS(product_id, purchase_stat, purchase_ut, check_ut)
    RECORD_KEY(int, product_id)

    static DBTPurchase CreateById(int productId) { return {.product_id = productId}; }

    // Only the value 1 counts; an unknown state reads as not purchased.
    bool IsPurchesed() const { return static_cast<State>(purchase_stat) == State::Purchased; }

    void WriteProperties(JsonWriter& out) const;
};

class DBTPurchaseCache : public CacheTable<int, DBTPurchase> {
public:
    DBTPurchaseCache() : CacheTable("dbt_purchase") {}
};
