/*
 * Checks the guild's panels and the popups for contracts and materials: how many products can be
 * crafted, which listener is answered, how a price is coloured, when banners end, and what a sale
 * reports. The tests hand over small records made in place, then tap named objects or let the
 * runtime run, and compare the callbacks' collected answers with the texts and states on the
 * screen. Only the crafting limit is a plain calculation, and needs no scene.
 */
#include "app/AppDef.h"
#include "app/AppManager.h"
#include "engine/widget/Text.h"
#include "screens/guild/GuildActionPanel.h"
#include "screens/guild/GuildEnhancePanel.h"
#include "screens/guild/IndustryContractPopup.h"
#include "screens/guild/InvestmentPanel.h"
#include "screens/material/MaterialHintPopup.h"
#include "screens/material/MaterialSellPopup.h"
#include "tests/screens/GuildScene.h"
#include "ui/panels/IconPanel.h"

namespace {

using GuildScreens = GuildScene;

MaterialInfo Stock(int count, int price = 0) {
    // DBTMaterial() fills the stored row, through which the count is written below.
    MaterialInfo info{{}, DBTMaterial()};
    info.m_material.sell_coin = price;
    info.t_material->count = count;
    return info;
}

TEST(Recipe, AllowsWhatGoldIngredientsAndLimitsDo) {
    const struct {
        int64_t gold;
        int cost, need, held, products, most;
    } cases[] = {
        {100, 30, 2, 70, 0, 3}, {1000, 30, 2, 7, 0, 3},    {int64_t{1} << 40, 1, 1, 5000, 0, 999},
        {0, 0, 0, 0, 0, 999},   {1000, 1, 1, 50, 9995, 4}, {0, 30, 2, 0, 12000, 1},
    };
    // The smallest limit wins. 100 gold at 30 each buys 3, though 70 held would serve 35; 7 held
    // at 2 each also serves 3. One order ends at 999, even when cost and need are 0 and nothing
    // may be divided by them. 9995 products leave room for 4 up to 9999. When nothing can be
    // afforded and the stock is over its limit, the answer is still 1, not 0 or a negative number.
    for (const auto& [gold, cost, need, held, products, most] : cases) {
        InvestmentInfo recipe;
        recipe.m_material.cost = cost;
        recipe.t_material = Stock(products).t_material;
        recipe.sources = {{{}, need, held}};
        EXPECT_EQ(InvestmentPanel::MaxCraftCount(gold, recipe), most) << gold << " gold, " << held << " held";
    }
}

TEST_F(GuildScreens, TheTreeAnswersWithTheLatestIndustryOnly) {
    IndustryInfo carpenter;
    carpenter.m_industry.industry_id = 101;
    std::vector<bool> answers;
    for (const bool isUnlocked : {false, true}) {
        carpenter.isUnlocked = isUnlocked;
        The<GuildActionPanel>().SetIndustryInfos(
            {carpenter}, {this, [&](engine::Vec3, const IndustryInfo& info) { answers.push_back(info.isUnlocked); }},
            true);
        EXPECT_EQ(The<GuildActionPanel>().CanContractable(), isUnlocked);
        EXPECT_EQ(At("btnCarpenter/imgLock").IsActive(), !isUnlocked);
    }
    // The list was set twice, each time with a listener. One tap must reach the second alone, so a
    // listener left from the first call would show as an additional answer.
    Tap(At("btnCarpenter"));
    Settle();
    EXPECT_EQ(answers, std::vector{true});
}

TEST_F(GuildScreens, AContractPriceIsRedWhileTheGoldFallsShort) {
    IndustryInfo farming;
    farming.m_industry.industry_id = 201;
    farming.m_industry.unlock_cost = 300;
    farming.isUnlocked = true;
    // The price is 300: one coin less is short, the exact sum is enough. Both colours are
    // compared, so a third colour would fail too.
    for (const auto& [gold, isShort] : {std::pair{int64_t{299}, true}, {int64_t{300}, false}, {int64_t{0}, true}}) {
        The<IndustryContractPopup>().ShowContract(nullptr, gold, farming, {}, {});
        Settle();
        const engine::Color tint = At("industryContractPopup/pnlCost/txtValue").Get<engine::Text>()->Tint();
        EXPECT_EQ(tint == AppDef::UIColorNG, isShort) << gold << " gold";
        EXPECT_EQ(tint == AppDef::UIColorOK, !isShort) << gold << " gold";
        The<IndustryContractPopup>().Hide();
        Settle();
    }
}

TEST_F(GuildScreens, BannersQueueOnRealTimeAndALongQueueHurries) {
    // Game time stands still from here on, so banners that ran on it would never end.
    AppManager::PauseTimeScale();
    std::vector<int> ended;
    for (int i = 0; i < 4; ++i)
        The<GuildEnhancePanel>().ShowEnhance(true, {}, {}, {this, [&ended, i] { ended.push_back(i); }});

    // A level-up takes 1.8 seconds, or 0.64 in a hurry: only the second has two waiting behind it.
    for (const auto& [seconds, count] : {std::pair{1.7f, 0}, {0.2f, 1}, {0.7f, 2}, {1.5f, 2}, {0.3f, 3}, {1.9f, 4}}) {
        // The checks fall at 1.7, 1.9, 2.6, 4.1, 4.4 and 6.3 seconds in total. The banners end at
        // 1.8, then 0.64 later at 2.44, then at 4.24 and 6.04, as the last two have fewer than two
        // waiting behind them.
        runtime.Run(seconds);
        EXPECT_EQ(std::ssize(ended), count);
    }
    EXPECT_EQ(ended, (std::vector{0, 1, 2, 3}));
    EXPECT_FALSE(The<GuildEnhancePanel>().IsVisible());
}

TEST_F(GuildScreens, ASaleIsReportedAtItsDecisionOnly) {
    std::vector<int> counts;
    // The first round leaves by a tap beside the buttons and must report nothing; the second
    // decides.
    for (const bool decides : {false, true}) {
        The<MaterialSellPopup>().ShowSellCount(nullptr, {}, Stock(2, 2'000'000'000),
                                               {this, [&](int count) { counts.push_back(count); }});
        Settle();
        Tap(At("materialSellPopup/btnPlus"));
        Settle();
        // Two pieces at 2,000,000,000 exceed the largest 32-bit int, 2,147,483,647, so the total
        // must be formed in a wider type.
        EXPECT_EQ(At("pnlGold/txtValue").Get<engine::Text>()->GetText(), "4,000,000,000");
        if (decides) {
            Tap(At("materialSellPopup/btnDecide"));
            runtime.Run(0.15f);
            // Before the balloon has gone, so that a game ended while it closes keeps the sale.
            EXPECT_TRUE(The<MaterialSellPopup>().IsVisible());
            EXPECT_EQ(counts, std::vector{2});
        }
        // After a decision this tap falls into the closing of the balloon.
        Tap(At("materialSellPopup"), {0, -100});
        Settle();
    }
    EXPECT_EQ(counts, std::vector{2});
}

TEST_F(GuildScreens, AMaterialsBalloonShowsFiveAreasAtMostAndShrinksWithoutThem) {
    MaterialHintPopup& popup = The<MaterialHintPopup>();
    const engine::Object& body = At("materialHintPopup/imgHintTop");
    popup.ShowMaterialInfo(nullptr, {}, {}, {}, std::vector<DBMArea>(7), {});
    EXPECT_EQ(body.GetAllInChildren<IconPanel>().size(), 5u);
    const float fullHeight = body.Size().y;
    popup.Hide();
    Settle();

    // No list at all removes the whole area block, and the balloon loses exactly that block's
    // height.
    popup.ShowMaterialInfo(nullptr, {}, {}, {}, std::nullopt, {});
    EXPECT_EQ(body.Size().y, fullHeight - At("materialHintPopup/rtArea").Size().y);
}

} // namespace
