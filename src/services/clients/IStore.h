#pragma once

#include "engine/core/Callback.h"

#include <string>
#include <vector>

/// The platform's store. All products are non-consumable.
class IStore {
public:
    /// A product as the game declares it.
    struct Definition {
        std::string id;
        std::string googleId;
        std::string appleId;
    };

    /// A product as the store describes it, in the player's language and currency.
    struct Product {
        std::string id;
        std::string title;
        std::string description;
        std::string priceText;
        std::string currency;
        double price = 0;
        bool hasReceipt = false;
    };

    struct Listener {
        /// Never runs if the store cannot start.
        engine::Callback<> onInitialized;
        /// Takes the product's id. Also runs for a purchase that nobody waits for, until that is confirmed.
        engine::Callback<std::string> onPurchase;
        engine::Callback<> onPurchaseFailed;
    };

    virtual void Initialize(std::vector<Definition> products, Listener listener) = 0;
    virtual std::vector<Product> Products() const = 0;
    virtual void InitiatePurchase(const std::string& productId, const std::string& developerPayload) = 0;
    virtual void ConfirmPurchase(const std::string& productId) = 0;
    virtual void RestoreTransactions(engine::Callback<bool> onResult) = 0;

protected:
    ~IStore() = default;
};
