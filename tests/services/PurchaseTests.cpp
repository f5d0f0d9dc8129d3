#include "app/AppText.h"
#include "services/PurchaseModel.h"
#include "services/PurchasePanel.h"
#include "tests/services/ServicesTest.h"

namespace {

constexpr const char* Key = PurchaseModel::RemoveAdProductKey;

class Purchases : public ServicesTest {
protected:
    static PurchaseModel& Shop() { return PurchaseModel::Instance(); }

    // The first use of the model starts the connection, and the step gives it a frame to complete.
    void Open() {
        Shop();
        runtime->Step();
    }

    void Buy(std::string_view answer) {
        // A failed ASSERT leaves just this helper; the test that called it goes on.
        ASSERT_TRUE(Shop().Purchase(Key, Result()));
        Settle();
        Press(answer);
    }

    // Replaces the whole file, with a product and its state on each line. It has to be written
    // before the pass that is meant to read it.
    static void WriteReceipts(std::string_view lines) {
        const engine::Platform& platform = engine::Platform::Current();
        platform.files->Write(platform.DataPath(StoreStandIn::ReceiptFile), lines);
    }
};

TEST_F(Purchases, CancellingRecordsNothingAndBuyingSurvivesARestart) {
    Open();
    Buy("btnStoreCancel");
    EXPECT_FALSE(AppModel::IsFreeAd());
    Buy("btnStoreBuy");
    EXPECT_TRUE(AppModel::IsFreeAd());
    EXPECT_EQ(results, (std::vector{false, true}));
    EXPECT_EQ(Outside().store.calls.back(), "ConfirmPurchase remove.ads");

    ASSERT_TRUE(DBModel::Instance().Save());
    Restart();
    // With the store down, the answer can come from the saved database alone.
    Outside().store.failsToStart = true;
    Open();
    EXPECT_TRUE(AppModel::IsFreeAd());
}

TEST_F(Purchases, TheReceiptPassGivesThePurchaseToANewPlayer) {
    Open();
    Buy("btnStoreBuy");
    // Nothing was saved, so the restarted player does not own the product until the store's
    // receipts are read in Open.
    Restart();
    EXPECT_FALSE(Shop().IsBuyRemoveAd());
    Open();
    EXPECT_TRUE(Shop().IsBuyRemoveAd());
}

TEST_F(Purchases, OneThatNobodyWaitsForIsRecordedAndConfirmed) {
    // No purchase was requested in this run, so no callback waits for the pending receipt. The
    // product that the game does not know must not get in the way of the other one.
    WriteReceipts("remove.ads pending\nretired.product pending\n");
    Open();
    EXPECT_TRUE(Shop().IsBuyRemoveAd());
    EXPECT_EQ(std::ranges::count(Outside().store.calls, "ConfirmPurchase remove.ads"), 1);
}

TEST_F(Purchases, ARestoreRecordsReceiptsOnlyWhenItSucceeds) {
    Open();
    // Written after Open, so the pass at the start has not seen it and just the restore can find
    // it. The failing round comes first, while the product is still missing.
    WriteReceipts("remove.ads confirmed\n");
    for (const bool fails : {true, false}) {
        Outside().store.failsTransactions = fails;
        ASSERT_TRUE(Shop().Restore(Result()));
        Settle();
        EXPECT_EQ(Shop().IsBuyRemoveAd(), !fails);
    }
    EXPECT_EQ(results, (std::vector{false, true}));
}

TEST_F(Purchases, NoneStartsWithoutAStoreAProductOrANetwork) {
    // The store is not connected yet. Each refusal here is told by the return value, and the
    // callback stays silent.
    EXPECT_FALSE(Shop().Purchase(Key, Result()));
    Open();
    EXPECT_FALSE(Shop().Purchase("no.such.product", Result()));
    engine::Platform::Current().isNetworkReachable = false;
    EXPECT_FALSE(Shop().Purchase(Key, Result()));
    EXPECT_FALSE(Shop().Restore(Result()));
    Settle();
    EXPECT_TRUE(results.empty());
}

TEST_F(Purchases, ThePanelOffersOnlyWhatCanBeBought) {
    PurchasePanel& panel = *Find("pnlPurchase")->Get<PurchasePanel>();
    const auto onPurchase = [this](const std::string& key) { Shop().Purchase(key, Result()); };
    const auto refresh = [&] {
        panel.SetPurchaseItem(*Shop().GetRemoveAdProduct(), Shop().IsReady(), {this, onPurchase}, {});
    };

    // Before the store is ready the panel shows its message in place of the button.
    refresh();
    EXPECT_TRUE(IsShown("lblSystemMessage"));
    EXPECT_FALSE(IsShown("btnBuyRemoveAd"));

    Open();
    refresh();
    // The price is the one that the store's catalogue lists, and the store's dialog asks the same.
    const std::string offer = finger::TextOf(finger::Require("btnBuyRemoveAd"));
    EXPECT_NE(offer.find("$2.99"), offer.npos) << offer;
    Press("btnBuyRemoveAd");
    EXPECT_EQ(finger::TextOf(finger::Require("storeDialog/lblPrice")), "$2.99");
    Press("btnStoreBuy");
    refresh();
    // The product is owned by now: this press must open no dialog and add no second result.
    Press("btnBuyRemoveAd");
    EXPECT_EQ(results, std::vector{true});
    EXPECT_FALSE(Find("storeDialog"));

    // The title has to follow the current language even though the product was read before the
    // change.
    AppText::Instance().SetLanguage(AppRes::Language::Spanish);
    EXPECT_EQ(Shop().GetRemoveAdProduct()->Title(), AppText::GetStr("m_product_1"));
}

} // namespace
