/*
 * Chooses home tabs through their bar and compares the resulting widths, captions and icon
 * heights. MapScene's constructor has loaded the scene and run a frame before `bar` is looked up,
 * so the first tab is already selected when the test begins. The helpers find a tab by its object
 * name at each call.
 */
#include "home/HomeTabButton.h"
#include "home/HomeTabGroup.h"
#include "tests/home/MapScene.h"

namespace {

class HomeTabs : public MapScene {
protected:
    static HomeTabButton& Tab(const char* name) {
        return *engine::scenes::Find("TestMap")->Find(name)->Get<HomeTabButton>();
    }
    static float IconY(const char* name) { return Tab(name).icon()->GetObject().AnchoredPosition().y; }
    static float Width(const char* name) { return Tab(name).GetObject().Size().x; }
    static bool IsCaptionShown(const char* name) { return Tab(name).caption()->GetObject().IsActive(); }

    HomeTabGroup& bar = *engine::scenes::FindComponent<HomeTabGroup>();
};

} // namespace

TEST_F(HomeTabs, TheSelectedTabIsWiderAndLiftsItsIconOnceHoweverOftenItIsChosen) {
    ASSERT_EQ(bar.SelectedTabIndex(), 0);
    const float selectedY = IconY("tabShop"), restY = IconY("tabGuild");
    EXPECT_GT(selectedY, restY);
    // A lift added to the icon's current height instead of its resting height would grow with each
    // round.
    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(bar.SelectTab(1, true));
        ASSERT_TRUE(bar.SelectTab(0, false));
        EXPECT_FLOAT_EQ(IconY("tabShop"), selectedY) << round;
        EXPECT_FLOAT_EQ(IconY("tabGuild"), restY) << round;
    }
    EXPECT_EQ(Width("tabShop"), bar.SelectWidth());
    EXPECT_EQ(Width("tabGuild"), bar.DeselectWidth());
    EXPECT_TRUE(IsCaptionShown("tabShop"));
    EXPECT_FALSE(IsCaptionShown("tabGuild"));
}

TEST_F(HomeTabs, OutsideTheirBarTabsHaveNoWidth) {
    HomeTabButton& alone = Tab("tabAlone");
    alone.Select(false);
    // No bar supplies a width here, yet the caption still follows the selection.
    EXPECT_EQ(Width("tabAlone"), 0);
    EXPECT_TRUE(IsCaptionShown("tabAlone"));
    alone.Deselect();
    EXPECT_EQ(Width("tabAlone"), 0);
    EXPECT_FALSE(IsCaptionShown("tabAlone"));
}
