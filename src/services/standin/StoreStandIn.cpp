/*
 * Plays the store, with its receipts kept in a file. `Initialize` stores the listener, and `Start`
 * later loads the receipts, reports readiness and delivers unconfirmed purchases again. A new
 * purchase goes through `StoreDialog` to `Sell`, which saves it as pending before announcing it,
 * and `ConfirmPurchase` then marks it confirmed. `m_Receipts` maps a product's id to whether it is
 * confirmed; a pending product already counts as having a receipt.
 */
#include "services/standin/StoreStandIn.h"

#include "app/AppText.h"
#include "data/DBModel.h"
#include "data/master/DBMPurchaseItem.h"
#include "engine/platform/Platform.h"
#include "services/standin/StoreDialog.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>

using engine::Platform;

namespace {

/// This store's catalogue: the price of each product that it sells, in its one currency. The game's tables name the
/// products but not their prices, which are the store's to tell.
struct Listing {
    std::string_view productId;
    double price;
};
// A declared product that is missing here is still described, with an empty price text and a price
// of 0.
constexpr Listing Catalogue[] = {{"remove.ads", 2.99}};

} // namespace

void StoreStandIn::Initialize(std::vector<Definition> products, Listener listener) {
    for (const Definition& product : products)
        Record("Declare " + product.id + " " + product.googleId + " " + product.appleId);
    m_Products = std::move(products);
    m_Listener = std::move(listener);
    if (!failsToStart)
        Later([this] { Start(); });
}

void StoreStandIn::Start() {
    // Comes before `onInitialized`, so that a listener asking for `Products` there already sees
    // the right `hasReceipt`.
    LoadReceipts();
    m_Listener.onInitialized();
    // A real store speaks the device's language. This one speaks the game's, so it reports anew when that changes.
    AppText::Instance().onLanguageChanged.Add(this, [this] { m_Listener.onInitialized(); });
    // The listener may confirm from within `onPurchase`: that changes the value of an existing key
    // and adds none, so the loop stays valid.
    for (const auto& [productId, isConfirmed] : m_Receipts) {
        if (!isConfirmed)
            m_Listener.onPurchase(productId);
    }
}

std::vector<IStore::Product> StoreStandIn::Products() const {
    std::vector<Product> products;
    for (const Definition& product : m_Products)
        products.push_back(Describe(product.id));
    return products;
}

IStore::Product StoreStandIn::Describe(const std::string& productId) const {
    // A product unknown to the tables gets a default item instead of failing.
    const auto item =
        DBModel::Instance().dbMPurchaseItemCache().FindByProductKey(productId).value_or(DBMPurchaseItem());
    const auto listed = std::ranges::find(Catalogue, productId, &Listing::productId);
    const bool isListed = listed != std::end(Catalogue);
    // For "remove.ads" this gives the text "$2.99" and the price 2.99.
    return {.id = productId,
            .title = AppText::GetStr(item.name_key),
            .description = AppText::GetStr(item.info_key),
            .priceText = isListed ? fmt::format("${:.2f}", listed->price) : "",
            .currency = "USD",
            .price = isListed ? listed->price : 0,
            .hasReceipt = m_Receipts.contains(productId)};
}

void StoreStandIn::InitiatePurchase(const std::string& productId, const std::string& developerPayload) {
    Record("InitiatePurchase " + productId + " " + developerPayload);
    // No dialog opens in this case, and the failure arrives after the call has returned.
    if (failsTransactions)
        return Later(m_Listener.onPurchaseFailed);
    const auto onClose = [this, productId](bool isBought) {
        isBought ? Sell(productId) : m_Listener.onPurchaseFailed();
    };
    StoreDialog::Open(Describe(productId), {this, onClose});
}

void StoreStandIn::Sell(const std::string& productId) {
    // The whole map is kept for the way back. If a confirmed product is bought again and saving
    // fails, it returns to confirmed and does not vanish.
    const auto before = m_Receipts;
    m_Receipts[productId] = false;
    // The pending receipt is on file before the game hears of the purchase, so a game that stops
    // before confirming gets it again at the next start.
    if (SaveReceipts())
        return m_Listener.onPurchase(productId);
    m_Receipts = before;
    m_Listener.onPurchaseFailed();
}

// If this is not written down, the purchase is merely delivered once more at the next start.
void StoreStandIn::ConfirmPurchase(const std::string& productId) {
    Record("ConfirmPurchase " + productId);
    m_Receipts[productId] = true;
    SaveReceipts();
}

void StoreStandIn::RestoreTransactions(engine::Callback<bool> onResult) {
    Record("RestoreTransactions");
    Later([this, onResult] {
        // The file's entries are laid over those in memory, and none is removed. `onPurchase` does
        // not run for them, so the caller has to look at `Products` after `onResult`.
        if (!failsTransactions)
            LoadReceipts();
        onResult(!failsTransactions);
    });
}

// Reads pairs such as "remove.ads confirmed", so an id must not contain white space. An absent
// file counts as empty, and a read error leaves the receipts as they were. Any state other than
// "confirmed" is taken as pending.
void StoreStandIn::LoadReceipts() {
    std::istringstream lines;
    try {
        lines.str(Platform::Current().files->Read(Platform::Current().DataPath(ReceiptFile)).value_or(""));
    } catch (const engine::FileError&) {
        return;
    }
    for (std::string productId, state; lines >> productId >> state;)
        m_Receipts[productId] = state == "confirmed";
}

// Writes the complete list anew each time. A file error becomes false, which `Sell` needs in order
// to undo the sale.
bool StoreStandIn::SaveReceipts() const {
    std::string lines;
    for (const auto& [productId, isConfirmed] : m_Receipts)
        lines += productId + (isConfirmed ? " confirmed\n" : " pending\n");
    try {
        Platform::Current().files->Write(Platform::Current().DataPath(ReceiptFile), lines);
        return true;
    } catch (const engine::FileError&) {
        return false;
    }
}
