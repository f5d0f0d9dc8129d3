#include "app/APIManager.h"
#include "app/AppManager.h"
#include "app/AppTime.h"
#include "app/StringExtensions.h"
#include "data/DBModel.h"
#include "data/player/DBTUser.h"
#include "engine/platform/Resources.h"
#include "engine/widget/Text.h"
#include "launch/TitlePresenter.h"
#include "services/standin/StandIns.h"
#include "tests/launch/LaunchTest.h"

#include <future>
#include <set>

namespace {

using Calls = std::vector<std::string>;

class Startup : public LaunchTest {
protected:
    void AwaitReply() {
        Await([] { return !APIManager::Instance().IsApiRunning(); });
    }

    // The reply is awaited first, in frames that take no time, so the splash cannot use up the
    // request's time limit.
    void PassSplash() {
        AwaitReply();
        Run(3.4f);
    }

    void StartWith(std::string_view setting) {
        // Served before the launch, which asks for the setting.
        Serve({{200, Sealed(setting)}});
        Start();
        PassSplash();
    }

    bool ReachesHome() { return Reaches("Home", "Title"); }

    // Empty while no save exists, which is how tests show that nothing was written.
    static std::optional<std::string> SaveFile() {
        return engine::Platform::Current().files->Read(AppModel::DataPath() + DBModel::LocalDBName);
    }

    static StandIns& Outside() { return StandIns::Instance(); }
};

TEST_F(Startup, TheTermsAreAskedOncePerVersionAndThePlayerIsKept) {
    std::set<std::string> players;
    // Three launches on the same files: version 3 is asked, then known, and version 4 is asked
    // again.
    for (const auto& [setting, isAsked] :
         {std::pair{R"({"tv":3})", true}, {R"({"tv":3})", false}, {R"({"tv":4})", true}}) {
        StartWith(setting);
        ASSERT_EQ(IsShown("btnAgree"), isAsked) << setting;
        if (isAsked)
            Press("btnAgree");
        ASSERT_TRUE(ReachesHome());
        players.insert(DBModel::Instance().dbTUserCache().GetFirst()->local_token);
    }
    // A set keeps equal tokens once, so a single entry means that no launch made a new player.
    EXPECT_EQ(players.size(), 1u);
}

TEST_F(Startup, TheServersDateCorrectsTheClockAlsoWhenTheSettingCannotBeRead) {
    // The second body is sealed properly but holds broken JSON. Its date lies 365 days after the
    // first (4133980800 - 4102444800 = 31536000 seconds), so a clock left over from the first
    // round would fail.
    const struct {
        std::string body;
        const char* date;
        int64_t time;
    } cases[] = {{Sealed("{}"), "Fri, 01 Jan 2100 00:00:00 GMT", 4'102'444'800},
                 {Sealed("{\"tv\":"), "Sat, 01 Jan 2101 00:00:00 GMT", 4'133'980'800}};
    for (const auto& [body, date, time] : cases) {
        Serve({{200, body, date}});
        Start();
        PassSplash();
        EXPECT_EQ(AppTime::UnixTime(), time) << date;
    }
}

TEST_F(Startup, AnOptionalUpdateCanWaitAndAForcedOneCannot) {
    Calls addresses;
    engine::Platform::Current().openAddress = [&](const std::string& address) {
        addresses.push_back(address);
        return engine::Platform::Answered(true);
    };
    // With "nv" the update is forced: there is no button for later, and even opening the store
    // does not let the player go on. The second launch leaves "nv" out and may continue.
    StartWith(R"({"tv":1,"v":"99.0","nv":"99.0"})");
    Press("btnAgree");
    EXPECT_FALSE(IsShown("btnLater"));
    Press("btnOpenStore");
    EXPECT_EQ(addresses.size(), 1u);
    EXPECT_FALSE(ReachesHome());
    EXPECT_FALSE(SaveFile());

    StartWith(R"({"tv":1,"v":"99.0"})");
    Press("btnLater");
    EXPECT_TRUE(ReachesHome());
}

TEST_F(Startup, APageThatTheSystemDoesNotOpenIsToldWithItsAddress) {
    // The browser's answers to the pages in turn: a refusal at once, one that comes late, one that comes after the
    // game has stopped waiting, and a page shown.
    std::promise<bool> late, tooLate;
    const std::vector answers = {engine::Platform::Answered(false), late.get_future().share(),
                                 tooLate.get_future().share(), engine::Platform::Answered(true)};
    Calls addresses;
    engine::Platform::Current().openAddress = [&](const std::string& address) {
        addresses.push_back(address);
        return answers.at(addresses.size() - 1);
    };
    // Expects at least one address to have been asked for, since it looks for the latest one in
    // the message. It also closes the popup, so the next step starts without one.
    const auto expectMessage = [&] {
        ASSERT_TRUE(IsShown("confirmPopup"));
        EXPECT_FALSE(IsShown("confirmPopup/btnCancel"));
        // The address may break after each slash.
        const std::string message =
            StringExtensions::Replace(Find("confirmPopup/lblMesasge")->Get<engine::Text>()->GetText(), "\u200b", "");
        EXPECT_NE(message.find("could not be opened"), std::string::npos) << message;
        EXPECT_NE(message.find(addresses.back()), std::string::npos) << message;
        Press("confirmPopup/btnOk");
        EXPECT_FALSE(IsShown("confirmPopup"));
    };
    StartWith(R"({"tv":1})");
    Press("btnPrivacyPolicy");
    expectMessage();

    Press("btnOptOutUA");
    // The answer is still open, so there is nothing to tell yet.
    EXPECT_FALSE(IsShown("confirmPopup"));
    late.set_value(false);
    Run(0.7f);
    expectMessage();

    Press("btnPrivacyPolicy");
    // Uses up the whole time the game waits for an answer. The refusal that follows comes too late
    // and must not raise a message, nor keep the next press from opening its page.
    Run(AppManager::OpenerAnswerSecond);
    tooLate.set_value(false);
    Press("btnPrivacyPolicy");
    EXPECT_FALSE(IsShown("confirmPopup"));
    EXPECT_EQ(addresses.size(), 4u);
    EXPECT_TRUE(addresses[0].starts_with("file:///")) << addresses[0];

    Press("btnAgree");
    EXPECT_TRUE(ReachesHome());
}

TEST_F(Startup, NothingGoesOnUntilARetryBringsAUsableSetting) {
    const std::vector<LoopbackServer::Answer> answers = {{503},
                                                         {200, "garbage"},
                                                         {200, ""},
                                                         {200, Sealed("{\"tv\":")},
                                                         {200, Sealed("null")},
                                                         {200, Sealed(R"({"tv":1})")}};
    Serve(answers);
    Start();
    PassSplash();
    // The first answer was used by the launch, so each press fetches answers[failed]. Numbers 1 to
    // 4 are unusable as well, although they arrive with status 200; the press at 5 brings the good
    // one.
    for (size_t failed = 1; failed < answers.size(); ++failed) {
        EXPECT_FALSE(TitlePresenter::Instance().IsValidServerSetting()) << failed;
        ASSERT_TRUE(IsShown("btnRetry")) << failed;
        Press("btnRetry");
        AwaitReply();
        Run(0.5f);
    }
    EXPECT_TRUE(IsShown("btnAgree"));
    EXPECT_FALSE(IsShown("btnRetry"));
}

TEST_F(Startup, ASilentServerIsAskedTwiceBeforeThePlayerIsTold) {
    // The first request and its repeat meet the two silent answers, so the third is left for the
    // retry.
    Serve({{0}, {0}, {200, Sealed(R"({"tv":1})")}});
    Start();
    for (const size_t sent : {1, 2}) {
        Await([&] { return server->Requests().size() == sent; });
        // Checked before each time-out runs: neither the first wait nor its repeat may show the
        // button.
        EXPECT_FALSE(IsShown("btnRetry")) << sent;
        Run(APIRequest::TimeoutSecond + 0.5f);
    }
    Press("btnRetry");
    PassSplash();
    EXPECT_TRUE(IsShown("btnAgree"));
}

TEST_F(Startup, EveryRefusedConsentReachesItsClient) {
    Start();
    // None of the toggles pressed below is needed for this client: it is opted out by its own flag
    // and must receive no call at all.
    Outside().engineAnalytics.isOptedOut = true;
    PassSplash();
    for (const char* control : {"tglOptInAds", "tglOptInFB", "tglOptInAF", "tglOptInFacebook", "btnAgree"})
        Press(control);
    ASSERT_TRUE(ReachesHome());

    // A default PrivacySetting equals every consent refused.
    EXPECT_EQ(AppModel::Instance().privacySetting(), PrivacySetting());
    EXPECT_EQ(Outside().adNetwork.calls.at(1), "Load rewarded npa=1");
    EXPECT_EQ(Outside().videoAdNetwork.calls.at(1), "SetMetaData gdpr consent=false");
    // Collection is switched off before anything else reaches this client.
    EXPECT_EQ(Outside().mobileAnalytics.calls,
              (Calls{"SetCollectionEnabled false", "ResetAnalyticsData", "SetTokenRegistrationOnInit true"}));
    EXPECT_EQ(Outside().attribution.calls, Calls{"Initialize games.coinmarch.guild"});
    // The refusals have to come before "ActivateApp", or the activation would run under the old
    // settings.
    EXPECT_EQ(Outside().socialEvents.calls,
              (Calls{"Initialize", "SetAutoLogAppEvents false", "SetAdvertiserIDCollection false",
                     "SetAdvertiserTracking false", "ActivateApp"}));
    EXPECT_TRUE(Outside().engineAnalytics.calls.empty());
}

TEST_F(Startup, DeniedTrackingWithdrawsOnlyTheAdvertisingConsent) {
    Start();
    Outside().trackingPrompt.status = ITrackingPrompt::NotDetermined;
    // The prompt is still undecided at launch, so the title has to ask and gets this refusal.
    Outside().trackingPrompt.answer = ITrackingPrompt::Denied;
    PassSplash();
    EXPECT_TRUE(IsShown("pnlDeniedATT"));
    EXPECT_FALSE(IsShown("pnlAdSetting"));
    Press("btnAgree");
    ASSERT_TRUE(ReachesHome());
    // Just the first consent falls. The logged event below shows that analytics goes on.
    EXPECT_EQ(AppModel::Instance().privacySetting(), (PrivacySetting{false, true, true, true}));
    EXPECT_EQ(Outside().mobileAnalytics.calls.at(2), "LogEvent app_open");
}

TEST_F(Startup, AnAbortedSceneLoadLeavesTheTitleWorking) {
    Start();
    PassSplash();
    int failures = 0;
    // The first does not exist, and the second has no presenter.
    for (const char* scene : {"NoSuchScene", "Gallery"}) {
        // True means that the load was accepted, even for a scene that does not exist; the failure
        // arrives later through the callback.
        ASSERT_TRUE(SceneLoader::Load(scene, {this, [&] { ++failures; }}));
        Run(2);
        EXPECT_FALSE(engine::scenes::Find(scene));
    }
    EXPECT_EQ(failures, 2);
    Press("btnAgree");
    EXPECT_TRUE(ReachesHome());
}

TEST_F(Startup, ADamagedTableIsNamedAndNothingIsWritten) {
    const std::vector<std::string> resources = engine::resources::List("Database");
    // Replaced before the launch, so that the game meets the damaged table when it loads its data.
    // The table is found by the end of its resource name.
    engine::resources::Override(
        *std::ranges::find_if(resources, [](const auto& name) { return name.ends_with("dbm_skill"); }), "damaged");
    Start();
    PassSplash();
    Press("btnAgree");
    EXPECT_FALSE(ReachesHome());
    EXPECT_TRUE(IsShown("lblDetail"));
    // The message must name the table, and no retry is offered for it.
    EXPECT_NE(Find("lblDetail")->Get<engine::Text>()->GetText().find("dbm_skill"), std::string::npos);
    EXPECT_FALSE(IsShown("btnRetry"));
    EXPECT_FALSE(SaveFile());
}

} // namespace
