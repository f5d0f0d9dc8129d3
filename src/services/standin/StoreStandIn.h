#pragma once

#include "services/clients/IStore.h"
#include "services/standin/StandIn.h"

#include <map>

/// A store that asks the prices of its catalogue and takes no money. Like a store account, its receipts outlive the
/// player's database: they are a file of their own.
class StoreStandIn : public StandIn, public IStore {
public:
    static constexpr const char* ReceiptFile = "receipts.txt";

    void Initialize(std::vector<Definition> products, Listener listener) override;
    std::vector<Product> Products() const override;
    void InitiatePurchase(const std::string& productId, const std::string& developerPayload) override;
    void ConfirmPurchase(const std::string& productId) override;
    void RestoreTransactions(engine::Callback<bool> onResult) override;

    bool failsToStart = false;
    bool failsTransactions = false;

private:
    Product Describe(const std::string& productId) const;
    void Start();
    void Sell(const std::string& productId);
    void LoadReceipts();
    bool SaveReceipts() const;

    std::vector<Definition> m_Products;
    Listener m_Listener;
    /// Whether the game has confirmed each product that was bought.
    std::map<std::string, bool> m_Receipts;
};
