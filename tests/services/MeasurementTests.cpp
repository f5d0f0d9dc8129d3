#include "rules/progress/DropCharaInfo.h"
#include "rules/progress/QuestModel.h"
#include "services/AppsFlyerManager.h"
#include "services/FacebookModel.h"
#include "services/FirebaseModel.h"
#include "services/KPILogModel.h"
#include "tests/services/ServicesTest.h"

namespace {

using Measurement = ServicesTest;

TEST_F(Measurement, MobileEventsCarryTheirWireNames) {
    FirebaseModel::Instance().CheckReady();
    Settle();
    QuestModel::onLogAchieve({4, 9});
    // An empty list of quests sends nothing, so one achievement event is expected for the two
    // calls.
    QuestModel::onLogAchieve({});
    // The character's id and rarity are joined into one value: 1103 and 2 become '1103_2'.
    FirebaseModel::LogEventDropChara({.m_character = {.character_id = 1103}, .rarity = DBMCharacter::Rarity{2}});
    FirebaseModel::LogEventBeatBoss(901, 12);
    FirebaseModel::LogEventTowerLv(3);
    EXPECT_EQ(Outside().mobileAnalytics.calls,
              (Calls{"LogEvent achievement qid=4 qid=9", "LogEvent drop_chara cid_rarity='1103_2'",
                     "LogEvent beat_boss eid=901 lv=12", "LogEvent tower lv=3"}));

    // After the refusal the events recorded above are gone from the list, and the purchase event
    // is not added.
    FirebaseModel::SetOptInAnalytics(false);
    FirebaseModel::LogEventPurchase();
    EXPECT_EQ(Outside().mobileAnalytics.calls, (Calls{"SetCollectionEnabled false", "ResetAnalyticsData"}));
}

TEST_F(Measurement, MobileEventsAreDroppedUnlessTheServiceIsReady) {
    // Logging must not create the service as a side effect.
    FirebaseModel::LogEventOnAppOpen();
    EXPECT_FALSE(FirebaseModel::ExistInstance());

    // The check completes with this status, so IsReadyChecked is true, yet events are still
    // dropped: having been checked does not mean being ready.
    Outside().mobileAnalytics.dependencyStatus = 3;
    FirebaseModel::Instance().CheckReady();
    Settle();
    EXPECT_TRUE(FirebaseModel::Instance().IsReadyChecked());
    FirebaseModel::LogEventOnAppOpen();
    EXPECT_TRUE(Outside().mobileAnalytics.calls.empty());
}

TEST_F(Measurement, EngineEventsCarryTheirWireNamesAndBucketsOnceStarted) {
    KPILogModel::LogEventBeatBoss(1);
    KPILogModel::InitializeEngineAnalytics();
    // Level 0 falls into the lowest range, '1-5'. The two counts of 101 land in different ranges,
    // '101-' and '101-150', because their scales differ, and 100 is still inside '91-100'.
    KPILogModel::LogEventPlayerStats(0, 2, 3, 101, 101, 100, 7, 8);
    KPILogModel::LogEventTutorialStats(5, "Tuto_Explore03");
    KPILogModel::LogEventReview(ReviewPopup::ReviewAction::None);
    KPILogModel::LogEventBeatBoss(901);
    EXPECT_EQ(Outside().engineAnalytics.calls,
              (Calls{"ResumeInitialization",
                     ("LogEvent player_stats lv=0 lv_range='1-5' worlds=3 world_id=2 world_rec_range='101-' "
                      "chara_range='101-150' achieve_range='91-100' quest_pickup=7 titles=8"),
                     "LogEvent tuto_stats tuto_count=5 tuto_step='Tuto_Explore03'", "LogEvent app_revew review='None'",
                     "LogEvent beat_boss boss_id='901'"}));
}

TEST_F(Measurement, AttributionStartsOnceAndOnlyWithConsent) {
    AppsFlyerManager& attribution = AppsFlyerManager::Instance();
    const ProductItemInfo item{.currency = "EUR", .price = 1234.99};
    attribution.InitializeAttribution(true);
    // The first refusal stops the client and sends no purchase. Consent lifts the stop, starts it
    // and lets one purchase through; the next refusal stops it again.
    for (const bool isAllowed : {false, true, false}) {
        attribution.ChangeTrackingState(isAllowed);
        attribution.SendPurchaseEvent(item, "remove.ads");
    }
    // A second consent lifts the stop without another Start, and an empty product sends no event.
    attribution.ChangeTrackingState(true);
    attribution.SendPurchaseEvent({}, "remove.ads");
    EXPECT_EQ(
        Outside().attribution.calls,
        (Calls{
            "Initialize games.coinmarch.guild", "SetStopped true", "SetStopped false", "Start",
            "SendEvent af_purchase af_currency='EUR' af_revenue='1234.99' af_quantity='1' af_content_type='remove.ads'",
            "SetStopped true", "SetStopped false"}));
}

TEST_F(Measurement, ARefusalReachesTheSocialClientThatAResumeHasStarted) {
    const auto leaveAndReturn = [this] {
        runtime->Suspend();
        runtime->Resume();
        Settle();
    };
    // The first return starts the client before any answer is known. Initialize must then pass on
    // the refusals without starting it again, and the next return adds just an activation.
    leaveAndReturn();
    FacebookModel::Initialize(false, false);
    leaveAndReturn();
    EXPECT_EQ(Outside().socialEvents.calls,
              (Calls{"Initialize", "ActivateApp", "SetAutoLogAppEvents false", "SetAdvertiserIDCollection false",
                     "SetAdvertiserTracking false", "ActivateApp"}));
}

} // namespace
