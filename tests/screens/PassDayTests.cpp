/*
 * Checks how the popup for a passed day locks the view it opens from, and how it prints the
 * bosses' share.
 */
#include "screens/passday/PassDayBonusPopup.h"
#include "tests/support/SceneTest.h"
#include "ui/base/UIBaseView.h"

namespace {

class PassDay : public SceneTest {
protected:
    PassDay() : SceneTest("TestPassDay") {}
};

} // namespace

TEST_F(PassDay, LeavesItsParentLockedOnlyWhileAnEarlierLockIsHeld) {
    const struct {
        bool isLockedAtOpening, isReleasedMeanwhile, staysLocked;
    } cases[] = {{false, false, false}, {true, false, true}, {true, true, false}};
    UIBaseView& view = The<UIBaseView>();
    PassDayBonusPopup& popup = The<PassDayBonusPopup>();

    // Locks do not add up: the lock left by the second case and the one taken by the third are
    // both undone by a single Unlock().
    for (const auto& [isLockedAtOpening, isReleasedMeanwhile, staysLocked] : cases) {
        isLockedAtOpening ? view.Lock() : view.Unlock();
        popup.ShowPassDayResult(&view, {}, {});
        if (isReleasedMeanwhile)
            view.Unlock();
        Settle();
        // The popup's own hold keeps the view locked, even after the earlier lock was released.
        EXPECT_TRUE(view.IsLocked());
        popup.Hide();
        Settle();
        EXPECT_EQ(view.IsLocked(), staysLocked) << isLockedAtOpening << isReleasedMeanwhile;
    }
}

TEST_F(PassDay, ShowsWhatBossesTookOnlyWhenThereWereSome) {
    PassDayBonusPopup& popup = The<PassDayBonusPopup>();
    PassDayWorldInfo info;
    info.percent = 60;
    popup.ShowPassDayResult(nullptr, info, {});
    EXPECT_FALSE(At("pnlBossDown").IsActive());
    EXPECT_EQ(TextOf(popup, "pnlExplore/label"), "0.00%");

    // The percentage is what remains, so the loss shown is 100 - 60 = 40.
    info.isBossFail = true;
    popup.ShowPassDayResult(nullptr, info, {});
    EXPECT_EQ(TextOf(popup, "pnlBossDown/label"), "40%");
}
