/*
 * Joins the master list of products with the player's saved purchases and keeps both in step with
 * the store. `OnInit` builds the catalogue and starts the store client, whose answers come back
 * through `OnInitialized`, `ProcessPurchase` and `ReportPurchase`. New purchases and receipts
 * alike end in `UpsertPurchaseItem`, which marks the player's table and the catalogue together.
 */
#include "services/PurchaseModel.h"

#include "app/AppTime.h"
#include "app/BuildSettings.h"
#include "data/DBModel.h"
#include "data/player/DBTPurchase.h"
#include "engine/platform/Platform.h"
#include "rules/player/UserModel.h"
#include "services/clients/Clients.h"

#include <algorithm>

void PurchaseModel::OnInit() {
    m_DBMPurchaseItemCache = &DBModel::Instance().dbMPurchaseItemCache();
    m_DBTPurchaseCache = &DBModel::Instance().dbTPurchaseCache();
    m_CanMakePayments = true;

    std::vector<IStore::Definition> definitions;
    for (const DBMPurchaseItem& item : m_DBMPurchaseItemCache->Records()) {
        // The game's own key comes first and is also the key of `m_KVProducts`, by which
        // `CheckProductItems` finds the store's products again.
        definitions.push_back({item.product_key, ToGoogleProductKey(item), ToAppleProductKey(item)});
        ProductItemInfo& entry = m_KVProducts[item.product_key] = ProductItemInfo::CreateById(item.product_id, item);
        const auto saved = m_DBTPurchaseCache->Find(item.product_id);
        entry.isPurchesed = saved && saved->IsPurchesed();
    }
    // Comes after the loop, so that answers from the store find a full catalogue.
    Clients::Store().Initialize(std::move(definitions),
                                {.onInitialized = {this, &PurchaseModel::OnInitialized},
                                 .onPurchase = {this, &PurchaseModel::ProcessPurchase},
                                 .onPurchaseFailed = {this, [this] { ReportPurchase(false); }}});
}

void PurchaseModel::OnInitialized() {
    m_IsStoreInitialized = true;
    // Receipts count from the start, so what the store already knows as bought is recorded without
    // a call to `Restore`.
    CheckProductItems(true);
}

bool PurchaseModel::IsAvailable() const {
    return engine::Platform::Current().isNetworkReachable;
}

bool PurchaseModel::IsBuyRemoveAd() const {
    const auto entry = m_KVProducts.find(RemoveAdProductKey);
    return entry != m_KVProducts.end() && entry->second.isPurchesed;
}

std::optional<ProductItemInfo> PurchaseModel::GetProductItem(const std::string& productKey) const {
    const auto entry = m_KVProducts.find(productKey);
    return entry == m_KVProducts.end() ? std::nullopt : std::optional(entry->second);
}

bool PurchaseModel::Purchase(const std::string& productKey, engine::Callback<bool> onResult) {
    const auto item = m_DBMPurchaseItemCache->FindByProductKey(productKey);
    // Checked before anything is stored, so a refused call leaves an earlier callback in place.
    if (!IsAvailable() || !IsReady() || !item)
        return false;
    // Callback and product are set before the store is asked, so even an immediate answer finds
    // both.
    onPurchaseResult = std::move(onResult);
    m_PurchaseItem = *item;
    Clients::Store().InitiatePurchase(productKey, UserModel::Instance().GetUser().local_token);
    return true;
}

// The store also delivers purchases that nobody waits for, such as one left unconfirmed before a restart.
void PurchaseModel::ProcessPurchase(const std::string& productKey) {
    // Recorded first and confirmed last: a purchase cut off in between stays unconfirmed and is
    // delivered again, and `UpsertPurchaseItem` takes the repeat without a second write.
    UpsertPurchaseItem(productKey);
    if (productKey == m_PurchaseItem.product_key)
        ReportPurchase(true);
    Clients::Store().ConfirmPurchase(productKey);
}

void PurchaseModel::ReportPurchase(bool isBought) {
    // The member is emptied before the call, so a callback that starts the next purchase does not
    // have its new callback wiped.
    std::exchange(onPurchaseResult, {})(isBought);
}

bool PurchaseModel::Restore(engine::Callback<bool> onResult) {
    if (!IsAvailable() || !IsReady())
        return false;
    onRestoreResult = std::move(onResult);
    const auto onRestored = [this](bool isRestored) {
        // The receipts are recorded before the caller is told, so it already sees the restored
        // products as bought.
        if (isRestored)
            CheckProductItems(true);
        std::exchange(onRestoreResult, {})(isRestored);
    };
    Clients::Store().RestoreTransactions({this, onRestored});
    return true;
}

void PurchaseModel::CheckProductItems(bool isReceiptPass) {
    for (const IStore::Product& product : Clients::Store().Products()) {
        const auto found = m_KVProducts.find(product.id);
        // Products the catalogue does not know are passed over, never added.
        if (found == m_KVProducts.end())
            continue;
        ProductItemInfo& entry = found->second;
        entry.price_str = product.priceText;
        entry.title = product.title;
        entry.description = product.description;
        entry.currency = product.currency;
        entry.price = product.price;
        if (isReceiptPass && product.hasReceipt)
            UpsertPurchaseItem(product.id);
    }
}

// True only when this call recorded the purchase. An unknown key and a product already bought both
// answer false, and the latter keeps its first purchase time.
bool PurchaseModel::UpsertPurchaseItem(const std::string& productKey) {
    const auto item = m_DBMPurchaseItemCache->FindByProductKey(productKey);
    if (!item)
        return false;
    DBTPurchase row = m_DBTPurchaseCache->Find(item->product_id).value_or(DBTPurchase::CreateById(item->product_id));
    if (row.IsPurchesed())
        return false;

    row.purchase_stat = static_cast<int>(DBTPurchase::State::Purchased);
    row.purchase_ut = AppTime::UnixTime();
    m_DBTPurchaseCache->Upsert(row);
    if (const auto entry = m_KVProducts.find(productKey); entry != m_KVProducts.end())
        entry->second.isPurchesed = true;
    return true;
}

std::string PurchaseModel::ToGoogleProductKey(const DBMPurchaseItem& item) {
    return BuildSettings::Get("packageId") + "." + item.and_key;
}

// Apple's product ids allow no hyphen, so "my-game" with the key "ads" becomes "my_game.ads",
// while the Google key stays "my-game.ads".
std::string PurchaseModel::ToAppleProductKey(const DBMPurchaseItem& item) {
    std::string application = BuildSettings::Get("packageId");
    std::ranges::replace(application, '-', '_');
    return application + "." + item.ios_key;
}
