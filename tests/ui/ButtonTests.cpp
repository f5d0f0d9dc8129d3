/*
 * Taps, holds and sets the gallery's controls, and checks which events they raise, how often, and
 * in what state they are left. A tapped button raises its click when its blink ends, so what holds
 * right after a tap is told apart from what holds after Settle.
 */
#include "tests/ui/GalleryTest.h"
#include "ui/base/CountSelector.h"
#include "ui/base/LockableControls.h"
#include "ui/base/Rows.h"
#include "ui/base/UITabGroup.h"
#include "ui/base/UIToggleButton.h"

namespace {

class Buttons : public GalleryTest {
protected:
    UIButton& green = The<UIButton>("btnGreen");
    UIButton& red = The<UIButton>("btnRed");
    // Refers to the counter held by the listener itself, so it reads the current number for as
    // long as the event keeps that listener. green and red are declared first because they are
    // used here.
    const int& greenClicks = CountOf(green.onClick);
    const int& redClicks = CountOf(red.onClick);
};

TEST_F(Buttons, AScreenAnswersOneButtonAtATimeAfterItsBlink) {
    Tap(green.GetObject());
    Tap(red.GetObject());
    EXPECT_EQ(greenClicks, 0);
    Settle();
    EXPECT_EQ(greenClicks, 1);
    // The tap on red during green's blink was dropped, not put off; otherwise it would show here.
    EXPECT_EQ(redClicks, 0);

    Tap(red.GetObject());
    Settle();
    EXPECT_EQ(redClicks, 1);
}

TEST_F(Buttons, HidingABlinkingButtonFreesItsScreenAndRaisesNothing) {
    for (const bool lockedFirst : {false, true}) {
        Tap(green.GetObject());
        if (lockedFirst)
            green.Lock();
        green.SetIsVisible(false);
        // Looked at before any time passes, so the hiding itself must free the screen.
        EXPECT_TRUE(red.CanReaction()) << lockedFirst;

        green.SetIsVisible(true);
        green.Unlock();
        Settle();
        EXPECT_EQ(greenClicks, 0);
        EXPECT_EQ(green.GetObject().LocalScale().x, 1);
        EXPECT_EQ(green.material()->GetFloat("_Blink"), 0);
    }
}

TEST_F(Buttons, ARestartedBlinkLeavesTheSizeAlone) {
    // With no controller to turn it away, the second tap falls into the first one's blink; the two
    // make one click.
    green.SetReactionController(nullptr);
    Tap(green.GetObject());
    Tap(green.GetObject());
    Settle();
    EXPECT_EQ(greenClicks, 1);
    EXPECT_EQ(green.GetObject().LocalScale().y, 1);
}

TEST_F(Buttons, AHoldSurvivesARedrawButNotALock) {
    const int& holds = CountOf(green.onKeepDown);
    Send(Type::Down, green.GetObject());
    green.SetIsInteractable(true);
    runtime.Run(1.2f);
    Send(Type::Up, green.GetObject());
    Settle();
    EXPECT_EQ(holds, 1);
    EXPECT_EQ(greenClicks, 1);

    Send(Type::Down, green.GetObject());
    green.Lock();
    runtime.Run(1.2f);
    EXPECT_FALSE(green.IsKeepDown());
    EXPECT_EQ(holds, 1);
}

TEST_F(Buttons, ARowMayRebuildItsListFromItsOwnClick) {
    Open("listPopup");
    RowList<UIButton> rows;
    // Refers to itself and to rows, so both must outlive the clicks. A click destroys the very row
    // that raised it.
    std::function<void()> rebuild = [&] {
        RebuildRows(&The<UIButton>("btnRow"), rows, std::array{1, 2},
                    [&](UIButton& row, int) { row.onClick.Add(&row, rebuild); });
    };
    rebuild();
    // A handle, because it tests false once the row is destroyed, where a reference would dangle.
    const engine::Handle<UIButton> first = rows.front();
    The<UIScrollRect>("scrRows").Reveal(first->GetObject());
    Tap(first->GetObject());
    Settle();
    EXPECT_FALSE(first);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_TRUE(rows.back()->CanReaction());
}

TEST_F(Buttons, TabsSelectOnPressAndFromCode) {
    auto& tabs = The<UITabGroup>("tabBar");
    const int& selections = CountOf(tabs.onSelect);
    EXPECT_EQ(tabs.SelectedTabIndex(), 2);

    Tap(At("tabShop"));
    Tap(At("tabGuild"));
    EXPECT_EQ(tabs.SelectedTabIndex(), 0);
    EXPECT_EQ(selections, 0);
    Settle();
    EXPECT_EQ(selections, 1);
    EXPECT_FALSE(The<UITabButton>("tabExplore").IsSelected());

    // With true, the tab already selected is turned down; with false it is selected again and the
    // event comes at once. Index 5 is refused even with false.
    EXPECT_FALSE(tabs.SelectTab(0, true));
    EXPECT_FALSE(tabs.SelectTab(5, false));
    EXPECT_TRUE(tabs.SelectTab(0, false));
    EXPECT_EQ(selections, 2);
    EXPECT_EQ(tabs.UnlockTargetButton(-1), nullptr);

    Tap(At("tabGuild"));
    At("tabGuild").SetActive(false);
    // Hidden in mid-blink, a tab has to free its neighbours.
    EXPECT_TRUE(The<UITabButton>("tabParty").CanReaction());
}

TEST_F(Buttons, AToggleShowsItsStateAfterAnInterruptedSlide) {
    Open("controlsPopup");
    auto& toggle = The<UIToggleButton>("tglOff");
    const engine::Object& knob = At("tglOff/toggleSwitch");
    const float off = knob.LocalPosition().x;

    Tap(toggle.GetObject());
    EXPECT_TRUE(toggle.IsOn());
    toggle.SetIsOn(false);
    Settle();
    // The slide to on must not run to its end over the later SetIsOn(false).
    EXPECT_EQ(knob.LocalPosition().x, off);

    Tap(toggle.GetObject());
    Settle();
    EXPECT_EQ(knob.LocalPosition().x, At("tglOn/toggleSwitch").LocalPosition().x);
}

TEST_F(Buttons, AHeldCountSpeedsUpAndStopsAtItsMaximum) {
    Open("controlsPopup");
    auto& selector = The<CountSelector>("selCount");
    std::vector<int> counts;
    selector.onChange.Add(&selector, [&](int count) { counts.push_back(count); });
    selector.Reset(1, 70);

    Tap(At("btnMinus"));
    Tap(At("btnPlus"));
    Send(Type::Down, At("btnPlus"));
    runtime.Run(3);
    // Minus gives nothing at 1, and the plus tap gives 2. The hold then adds 5 ten times, up to
    // 52, then 10, and ends at 70, where a further 10 would make 72.
    EXPECT_EQ(counts, (std::vector{2, 7, 12, 17, 22, 27, 32, 37, 42, 47, 52, 62, 70}));
    EXPECT_FALSE(The<UIButton>("btnPlus").IsInteractable());
}

TEST_F(Buttons, TheStandardControlsTakeInput) {
    Open("controlsPopup");
    Tap(At("slider"), {-68, 0});
    EXPECT_EQ(The<UISlider>("slider").GetValue(), 0);

    Tap(At("input"));
    engine::input::PostText("é\b\bt\nx");
    Tap(At("dropdown"));
    // The first backspace takes é whole, though it is two bytes in UTF-8; the second takes the
    // last letter of the old text, and t replaces it. The x after the line break is left out.
    EXPECT_EQ(The<UIInputField>("input").GetText(), "Guilt");

    Tap(*At("dropdown/list").Children().back());
    EXPECT_EQ(The<UIDropDown>("dropdown").GetValue(), 1);
    EXPECT_FALSE(At("dropdown/list").IsActive());
}

} // namespace
