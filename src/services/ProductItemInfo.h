#pragma once

#include "data/master/DBMPurchaseItem.h"

/// One entry of the shop's catalogue. What comes from the store is empty until that has answered.
struct ProductItemInfo {
    int product_id = 0;
    bool isPurchesed = false;
    DBMPurchaseItem purchseItem;
    std::string price_str;
    std::string title;
    std::string description;
    std::string currency;
    double price = 0;

    static ProductItemInfo CreateById(int productId, const DBMPurchaseItem& item) {
        return {.product_id = productId, .purchseItem = item};
    }

    /// The store's text, or else the game's own.
    std::string Title() const;
    std::string Description() const;
};
