#pragma once

#include "app/SingletonBase.h"
#include "engine/core/Callback.h"
#include "services/ProductItemInfo.h"

#include <map>

class DBTPurchaseCache;

/// The catalogue of products and the way to the store. It records what is bought in the player's purchase table; the
/// caller saves.
class PurchaseModel : public SingletonBase<PurchaseModel> {
public:
    static constexpr const char* RemoveAdProductKey = "remove.ads";

    bool IsReady() const { return m_IsStoreInitialized && m_CanMakePayments; }
    bool CanMakePayments() const { return m_CanMakePayments; }
    /// The device has a network connection.
    bool IsAvailable() const;
    bool IsBuyRemoveAd() const;

    std::optional<ProductItemInfo> GetProductItem(const std::string& productKey) const;
    std::optional<ProductItemInfo> GetRemoveAdProduct() const { return GetProductItem(RemoveAdProductKey); }

    /// Both answer false, and never call back, when they could not start.
    bool Purchase(const std::string& productKey, engine::Callback<bool> onResult);
    bool Restore(engine::Callback<bool> onResult);
    /// Records every product for which the store holds a receipt.
    void CheckRestore() { CheckProductItems(true); }

    static std::string ToGoogleProductKey(const DBMPurchaseItem& item);
    static std::string ToAppleProductKey(const DBMPurchaseItem& item);

protected:
    void OnInit() override;

private:
    void OnInitialized();
    void ProcessPurchase(const std::string& productKey);
    void ReportPurchase(bool isBought);
    void CheckProductItems(bool isReceiptPass);
    bool UpsertPurchaseItem(const std::string& productKey);

    DBMPurchaseItemCache* m_DBMPurchaseItemCache = nullptr;
    DBTPurchaseCache* m_DBTPurchaseCache = nullptr;
    std::map<std::string, ProductItemInfo> m_KVProducts;
    bool m_IsStoreInitialized = false;
    bool m_CanMakePayments = false;
    engine::Callback<bool> onPurchaseResult;
    engine::Callback<bool> onRestoreResult;
    /// The product that `onPurchaseResult` waits for.
    DBMPurchaseItem m_PurchaseItem;
};
