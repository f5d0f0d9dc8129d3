#include "home/HomeView.h"
#include "launch/Game.h"
#include "services/standin/StandIns.h"
#include "tests/support/Finding.h"

#include <gtest/gtest.h>

namespace {

using Calls = std::vector<std::string>;

TEST(Consents, WithdrawnInTheTownReachTheirClients) {
    Game game("Home");
    game.Runtime().Run(1);
    StandIns& outside = StandIns::Instance();
    // Starting the game already calls the two ad clients, so their lists are emptied to leave just
    // the effects of the withdrawal. The other lists are compared whole, which also shows that the
    // start in this scene called none of those clients.
    outside.adNetwork.calls.clear();
    outside.videoAdNetwork.calls.clear();

    Find("homeView")->Get<HomeView>()->onShowPrivacySetting();
    game.Runtime().Run(1);
    for (const std::string control : {"tglOptInAds", "tglOptInFB", "tglOptInAF", "tglOptInFacebook", "btnClose"})
        Press(game.Runtime(), "privacyPolicyPopup/" + control);

    EXPECT_EQ(outside.adNetwork.calls, (Calls{"Load rewarded npa=1", "Load interstitial npa=1"}));
    EXPECT_EQ(outside.videoAdNetwork.calls.at(0), "SetMetaData gdpr consent=false");
    EXPECT_EQ(outside.mobileAnalytics.calls, (Calls{"SetCollectionEnabled false", "ResetAnalyticsData"}));
    EXPECT_EQ(outside.attribution.calls, Calls{"SetStopped true"});
    EXPECT_EQ(outside.socialEvents.calls,
              (Calls{"SetAdvertiserIDCollection false", "SetAdvertiserTracking false", "SetAutoLogAppEvents false"}));
}

} // namespace
