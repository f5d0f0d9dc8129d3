/*
 * Puts one confirm popup through questions, messages, hasty taps and hiding, then checks the
 * curves and places of popups. ShowConfirm locks the parent it is given until the question is
 * answered, and a request made while another is on show waits its turn. Tests call Settle before a
 * tap that is meant to count, since the popup ignores taps while it appears.
 */
#include "engine/core/Time.h"
#include "engine/widget/AlphaGroup.h"
#include "tests/ui/GalleryTest.h"
#include "ui/base/LockableControls.h"
#include "ui/base/PopupTransition.h"
#include "ui/panels/ConfirmMessagePopup.h"
#include "ui/panels/ConfirmPopup.h"
#include "ui/panels/DecidePopup.h"
#include "ui/text/TextExtentions.h"

#include <functional>

namespace {

using Answer = ConfirmPopup::DoneAction;

class Views : public GalleryTest {
protected:
    // The screen is both the parent that gets locked and the owner of the callback.
    void Ask() {
        popup.ShowConfirm(&screen, "Sure?", {&screen, [this](Answer answer) { answers.push_back(answer); }});
    }

    UIView& screen = The<UIView>("hud");
    ConfirmPopup& popup = The<ConfirmPopup>("confirmPopup");
    std::vector<Answer> answers;
};

TEST_F(Views, AQuestionGetsOneAnswerHoweverFastThePlayerTaps) {
    engine::SetTimeScale(0);
    // Pauses of 0 to 23 frames at 60 a second put the late taps at different moments of the
    // closing.
    for (int pause = 0; pause < 24; ++pause) {
        answers.clear();
        Ask();
        // Comes while the popup still appears, so it must be ignored: the screen stays locked and
        // no Cancel is recorded.
        Tap(At("confirmPopup/btnCancel"));
        Settle();
        ASSERT_TRUE(screen.IsLocked());

        Tap(At("confirmPopup/btnOk"));
        runtime.Run(float(pause) / 60);
        Tap(popup.GetObject(), {0, 100});
        Tap(At("confirmPopup/btnCancel"));
        Settle();
        EXPECT_EQ(answers, std::vector{Answer::Ok}) << pause;
        EXPECT_TRUE(The<UIButton>("btnGreen").CanReaction()) << pause;
    }
}

TEST_F(Views, ATapOutsideCancelsButOneOnTheBoxDoesNot) {
    Ask();
    Settle();
    Tap(At("confirmPopup/lblMesasge"));
    Settle();
    EXPECT_TRUE(answers.empty());
    Tap(popup.GetObject(), {0, 100});
    Settle();
    EXPECT_EQ(answers, std::vector{Answer::Cancel});
}

TEST_F(Views, ACloseCallbackFindsTheParentUnlockedAndMayAskAgain) {
    // This callback records no answer. It must find the parent free and the popup back at sibling
    // index 0, and it asks again from inside the closing.
    popup.ShowConfirm(&screen, "First?", {&screen, [this] {
                                              EXPECT_FALSE(screen.IsLocked());
                                              EXPECT_EQ(popup.GetObject().SiblingIndex(), 0);
                                              Ask();
                                          }});
    // The first round answers "First?", the second the "Sure?" asked from its callback, hence a
    // single recorded answer.
    for (int question = 0; question < 2; ++question) {
        Settle();
        EXPECT_TRUE(screen.IsLocked());
        Tap(At("confirmPopup/btnOk"));
        Settle();
    }
    EXPECT_EQ(answers, std::vector{Answer::Ok});
    EXPECT_FALSE(screen.IsLocked());
}

TEST_F(Views, AMessageAskedForDuringAQuestionWaitsForItsAnswer) {
    Ask();
    Settle();
    popup.ShowMessage("Refused");
    Settle();
    EXPECT_EQ(The<engine::Text>("confirmPopup/lblMesasge").GetText(), "Sure?");
    Tap(At("confirmPopup/btnOk"));
    Settle();
    EXPECT_EQ(answers, std::vector{Answer::Ok});
    // The message was given no parent, so the screen is free even while it shows.
    EXPECT_FALSE(screen.IsLocked());

    ASSERT_TRUE(popup.IsVisible());
    EXPECT_EQ(The<engine::Text>("confirmPopup/lblMesasge").GetText(), "Refused");
    EXPECT_FALSE(At("confirmPopup/btnCancel").IsActive());
    Tap(At("confirmPopup/btnOk"));
    Settle();
    EXPECT_FALSE(popup.IsVisible());
    EXPECT_EQ(answers, std::vector{Answer::Ok});
}

TEST_F(Views, WaitingRequestsAreServedHoweverThePopupWasHidden) {
    const struct {
        const char* way;
        std::function<void(ConfirmPopup&)> hide;
    } ways[] = {{"its button", [this](ConfirmPopup&) { Tap(At("confirmPopup/btnOk")); }},
                {"by hand, shown", [](ConfirmPopup& shown) { shown.SetIsVisible(false); }},
                {"by hand, hiding", [this](ConfirmPopup& shown) {
                     // Starts the closing and cuts it off by hand after 0.05 s, before it can end
                     // by itself.
                     shown.Hide();
                     runtime.Run(0.05f);
                     shown.SetIsVisible(false);
                 }}};
    for (const auto& [way, hide] : ways) {
        Ask();
        Settle();
        popup.ShowMessage("First");
        popup.ShowMessage("Second");
        hide(popup);
        Settle();
        for (const char* message : {"First", "Second"}) {
            ASSERT_TRUE(popup.IsVisible()) << way << ", " << message;
            EXPECT_EQ(The<engine::Text>("confirmPopup/lblMesasge").GetText(), message) << way;
            Tap(At("confirmPopup/btnOk"));
            Settle();
        }
        EXPECT_FALSE(popup.IsVisible()) << way;
        // Lets the next round start with a free screen, whichever way this one was hidden.
        screen.Unlock();
    }
}

TEST_F(Views, ARequestWhoseParentHasGoneIsDropped) {
    Open("listPopup");
    auto& list = The<UIView>("listPopup");
    Ask();
    Settle();
    // The callback belongs to the screen, which lives on, so it is the loss of the parent alone
    // that drops this request.
    popup.ShowConfirm(&list, "Over the list?", {&screen, [this](Answer answer) { answers.push_back(answer); }});
    popup.ShowMessage("After");
    list.GetObject().Destroy();
    runtime.Step();
    Tap(At("confirmPopup/btnOk"));
    Settle();
    EXPECT_EQ(answers, std::vector{Answer::Ok});
    EXPECT_FALSE(screen.IsLocked());
    ASSERT_TRUE(popup.IsVisible());
    EXPECT_EQ(The<engine::Text>("confirmPopup/lblMesasge").GetText(), "After");
}

TEST_F(Views, LockingReachesEveryKindOfControlAndOutlivesThem) {
    Open("listPopup");
    auto& list = The<UIView>("listPopup");
    popup.ShowModal(&list);
    EXPECT_TRUE(The<UIScrollRect>("scrRows").IsLocked());
    EXPECT_FALSE(The<UIButton>("tab2").CanReaction());
    EXPECT_FALSE(The<UIButton>("btnRow").CanReaction());

    // One of the locked controls goes before the unlocking, which must pass over it and still free
    // the others.
    At("scrRows").Destroy();
    runtime.Step();
    list.Unlock();
    EXPECT_TRUE(The<UIButton>("tab2").CanReaction());

    // Now the parent itself is gone, and hiding the popup must still come to its end.
    list.GetObject().Destroy();
    popup.Hide();
    Settle();
    EXPECT_FALSE(popup.IsVisible());
}

TEST_F(Views, PopupsFollowTheirCurves) {
    using namespace PopupTransition;
    // t is what is left of the transition: ApplyShow ends at 0 with alpha 1 and scale 1, its alpha
    // being 1 - t, while for ApplyHide alpha is t itself.
    const struct {
        decltype(&ApplyShow) apply;
        float t, alpha, scale;
    } cases[] = {{ApplyShow, 0.75f, 0.25f, 1.1f},  {ApplyShow, 0.25f, 0.75f, 1.05f}, {ApplyShow, 0, 1, 1},
                 {ApplyHide, 0.75f, 0.75f, 1.05f}, {ApplyHide, 0.45f, 0.45f, 0.99f}, {ApplyHide, 0.2f, 0.2f, 0.88f}};
    for (const auto& [apply, t, alpha, scale] : cases) {
        // A base scale of 2 shows that the factor multiplies it: 1.1 gives 2.2.
        apply(popup.GetObject(), engine::Vec3(2), t);
        EXPECT_FLOAT_EQ(popup.Get<engine::AlphaGroup>()->Alpha(), alpha) << t;
        EXPECT_FLOAT_EQ(popup.GetObject().LocalScale().x, 2 * scale) << t;
    }
}

TEST_F(Views, PlacedBoxesAreHeldOnTheScreen) {
    The<DecidePopup>("decidePopup").ShowDecide(nullptr, {500, -500, 0}, {}, {});
    const engine::Object& box = At("decidePopup/rtAction");
    // The screen reaches 90 to either side of the middle and 160 up and down. From (500, -500) the
    // box is drawn back until its right and lower edges touch the screen's.
    EXPECT_EQ(engine::Vec2(box.LocalPosition()), engine::Vec2(90 - box.Size().x / 2, box.Size().y / 2 - 160));

    The<ConfirmMessagePopup>("messagePopup").ShowTutorial({.pos = {-500, 500, 0}}, {});
    const engine::Object& message = At("messagePopup/rtAction");
    // This box is placed by its lower edge, so a y of 160 less its height puts its top at the
    // screen's.
    EXPECT_EQ(engine::Vec2(message.LocalPosition()), engine::Vec2(message.Size().x / 2 - 90, 160 - message.Size().y));
}

TEST_F(Views, ATutorialMessageGrowsForItsTextAndShrinksBack) {
    auto& message = The<ConfirmMessagePopup>("messagePopup");
    engine::Object& box = At("imgHintTop");
    // The starting height is too small for the text, and the same 30 has to return once the
    // message is closed.
    box.SetSize({60, 30});
    message.ShowTutorial({.keyText = "notice_comeback", .valign = TutorialInfo::VAlign::Center}, {});
    EXPECT_TRUE(TextExtentions::CanShowTextWithinRange(The<EmojiText>("messagePopup/lblMesasge")));
    EXPECT_GT(box.Size().y, 30);
    EXPECT_EQ(At("messagePopup/rtAction").LocalPosition().y, -box.Size().y / 2);

    Settle();
    Tap(At("messagePopup/btnDecide"));
    Settle();
    EXPECT_EQ(box.Size().y, 30);
}

} // namespace
