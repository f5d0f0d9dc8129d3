#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "services/KPILogModel.h"
#include "services/ReviewPopup.h"
#include "services/SocialShareManager.h"
#include "tests/services/ServicesTest.h"

namespace {

using Device = ServicesTest;

TEST_F(Device, RemindersFallOnTheTimeOfDayOfTheStartAndEndWithTheReturn) {
    constexpr int Day = TimeUtil::DaySecond;
    const auto& scheduled = Outside().notificationCenter.scheduled;
    EXPECT_EQ(Outside().notificationCenter.channels.at("notice").importance, 4);

    // Leaving a minute before half a day has passed keeps the first reminder at start plus one
    // day. Leaving at exactly half a day would put it just half a day ahead, so all four move back
    // by a day, to 2, 4, 8 and 15 days after the start.
    for (const auto [played, firstDay] : {std::pair{Day / 2 - 60, 1}, {Day / 2, 2}}) {
        // Taken anew in each round: the second start is the moment of the first Resume, so a
        // return counts as a start.
        const int64_t start = TimeUtil::UnixTime();
        PassTime(played);
        runtime->Suspend();
        std::vector<int64_t> times;
        for (const auto& [id, reminder] : scheduled)
            times.push_back(reminder.fireTime - start - (firstDay - 1) * Day);
        EXPECT_EQ(times, (std::vector<int64_t>{Day, 3 * Day, 7 * Day, 14 * Day})) << played;
        runtime->Resume();
        EXPECT_TRUE(scheduled.empty());
    }
}

TEST_F(Device, AReviewIsReportedAlsoWhenThePromptCannotBeShown) {
    const auto onClose = [this](ReviewPopup::ReviewAction action) {
        results.push_back(action == ReviewPopup::ReviewAction::Review);
    };
    // A failing prompt still reports a review. The calls tell the cases apart: Prepare and Launch
    // for the first, Prepare alone for the second, none for closing.
    for (const auto& [button, fails] : {std::pair{"btnReview", false}, {"btnReview", true}, {"btnClose", false}}) {
        Outside().reviewPrompt.failsToPrepare = fails;
        Find("reviewPopup")->Get<ReviewPopup>()->ShowReview(&View(), {this, onClose});
        Settle();
        Press(button);
        EXPECT_FALSE(View().IsLocked());
    }
    EXPECT_EQ(results, (std::vector{true, true, false}));
    EXPECT_EQ(Outside().reviewPrompt.calls, (Calls{"Prepare", "Launch", "Prepare"}));
}

TEST_F(Device, EveryPageThatCanBeOpenedIsBaked) {
    Calls addresses;
    // Records the address and answers with success, so no browser is needed.
    engine::Platform::Current().openAddress = [&](const std::string& address) {
        addresses.push_back(address);
        return engine::Platform::Answered(true);
    };
    for (const auto open : {AppManager::ShowPrivacyPolicy, AppManager::ShowTutoTips, AppManager::ShowStorePage,
                            AppManager::ShowStoreDeveloperPage, KPILogModel::ShowOptOutPage}) {
        addresses.clear();
        open();
        // at(0) throws when a page opens nothing, so that fails the test too.
        EXPECT_TRUE(addresses.at(0).starts_with("file:///")) << addresses[0];
    }
}

class Sharing : public ServicesTest {
protected:
    // `result` is a mark that tells which request called back, not whether sharing worked. It is
    // captured by value because the callback runs long after this method has returned.
    void Share(std::string message, bool result) {
        SocialShareManager::Instance().ShareScreen(message, "", {this, [=, this] { results.push_back(result); }});
    }

    engine::Platform& platform = engine::Platform::Current();
    engine::Window window{engine::Window::Kind::Offscreen, "", glm::ivec2(90, 160)};
    engine::Renderer renderer;
};

TEST_F(Sharing, WritesARealPictureForTheLatestRequestOnly) {
    const std::string file = platform.DataPath("screen.png");
    // The file already holds other content, so the PNG signature below proves that it was
    // overwritten.
    platform.files->Write(file, "an earlier picture");
    Share("first", false);
    Share("second", true);
    // Both requests were made before this frame. The later one takes the place of the earlier,
    // whose false must never arrive.
    renderer.DrawFrame(window.PixelSize());
    Settle();

    EXPECT_EQ(results, std::vector{true});
    EXPECT_EQ(Outside().shareSheet.calls, Calls{"Share 'second' '' " + file});
    EXPECT_TRUE(platform.files->Read(file)->starts_with("\x89PNG"));
}

TEST_F(Sharing, DoesNotReportToASceneThatHasGone) {
    {
        // The callback's owner dies at the end of this block, before the frame is drawn. The share
        // sheet still opens, but the callback is dropped; `results` belongs to the test and would
        // show a stray call.
        struct : engine::Tracked {
        } scene;
        SocialShareManager::Instance().ShareScreen("orphan", "", {&scene, [this] { results.push_back(true); }});
    }
    renderer.DrawFrame(window.PixelSize());
    Settle();
    EXPECT_EQ(Outside().shareSheet.calls.size(), 1u);
    EXPECT_TRUE(results.empty());
}

TEST_F(Sharing, GivesUpWhenNoPictureComesInTime) {
    Share("late", true);
    // No frame is drawn until a second past the timeout. The one drawn afterwards must not revive
    // the request.
    runtime->Run(SocialShareManager::CaptureTimeout + 1);
    renderer.DrawFrame(window.PixelSize());
    Settle();
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(Outside().shareSheet.calls.empty());
}

} // namespace
