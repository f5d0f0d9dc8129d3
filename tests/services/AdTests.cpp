#include "app/SoundPlayer.h"
#include "engine/core/Time.h"
#include "services/AdModel.h"
#include "services/KPILogModel.h"
#include "services/PurchaseModel.h"
#include "services/RewardedAdFlow.h"
#include "services/standin/HousePlacard.h"
#include "tests/services/ServicesTest.h"

#include <fmt/format.h>

namespace {

using AdType = DBTAdTime::AdType;
using SoundPlayer::Track;

enum class Network { First, Second };
// Finished and Skipped differ in the button pressed on the placard. Failed has an advert that
// loads but cannot be shown, while Unfilled never gets one.
enum class Ending { Finished, Skipped, Failed, Unfilled };

class Adverts : public ServicesTest {
protected:
    static AdModel& Ads() { return AdModel::Instance(); }

    /// Starts afresh, with music playing and the network set to end an advert of that kind that way.
    void Prepare(Network network, Ending ending, AdType type) {
        Restart();
        results.clear();
        // The chosen network gets the wanted failure and the other one is kept from starting, so
        // an advert can come from just one side.
        AdFailures& fails = network == Network::First ? Outside().adNetwork.fails : Outside().videoAdNetwork.fails;
        (network == Network::First ? Outside().videoAdNetwork.fails : Outside().adNetwork.fails).start = true;
        fails = {.fill = ending == Ending::Unfilled, .show = ending == Ending::Failed};
        // Asking can itself set off a load, which needs some frames to arrive, hence asking and
        // settling before the answer is checked.
        for (int round = 0; round < 2; ++round) {
            Ads().CanUseAd(type);
            Settle();
        }
        EXPECT_EQ(Ads().CanUseAd(type), ending != Ending::Unfilled);
        // Without a sound device any resource will do for a clip.
        SoundPlayer::PlaySound(engine::AudioClip::Find("Settings"), Track::BGM, true, 7);
    }

    // For Finished and Skipped the placard is up after settling: the music must be silent and no
    // result may have come yet. Failed and Unfilled go straight to the common checks, since there
    // is nothing to press.
    void End(Ending ending) {
        Settle();
        if (ending == Ending::Finished || ending == Ending::Skipped) {
            EXPECT_FALSE(SoundPlayer::IsPlaying(Track::BGM));
            EXPECT_TRUE(results.empty());
            runtime->Run(ending == Ending::Finished ? HousePlacard::Duration : 0);
            Press(ending == Ending::Finished ? "btnAdFinish" : "btnAdSkip");
        }
        EXPECT_FALSE(Find("housePlacard"));
        EXPECT_TRUE(SoundPlayer::IsPlaying(Track::BGM));
        // Prepare started the music with a 7, so a lower position would mean that it began again
        // instead of going on.
        EXPECT_GE(engine::audio::MusicPosition(), 7);
    }

    void ForEveryEnding(AdType type, const std::function<void(Ending)>& check) {
        for (const Network network : {Network::First, Network::Second}) {
            for (const Ending ending : {Ending::Finished, Ending::Skipped, Ending::Failed, Ending::Unfilled}) {
                SCOPED_TRACE(fmt::format("{} {}", engine::EnumName(network), engine::EnumName(ending)));
                Prepare(network, ending, type);
                check(ending);
            }
        }
    }
};

TEST_F(Adverts, ARewardedOneCallsBackOnceAndGivesBackTimeMusicAndInput) {
    ForEveryEnding(AdType::ExBonus, [&](Ending ending) {
        // Prepare has just restarted the game, and engine events are dropped until this call. It
        // also leaves a first entry in `calls`, so back() below has something to read when no
        // advert starts.
        KPILogModel::InitializeEngineAnalytics();
        RewardedAdFlow::Run(AdType::ExBonus, View(), Result());
        // A Failed advert counts as started: it locks the view and stops time until its failure
        // comes in. An Unfilled one must touch neither.
        const bool isStarted = ending != Ending::Unfilled;
        EXPECT_EQ(View().IsLocked(), isStarted);
        EXPECT_EQ(engine::TimeScale(), isStarted ? 0 : 1);

        End(ending);
        // One result in every ending, also when nothing could be shown, and true just for
        // Finished.
        EXPECT_EQ(results, std::vector{ending == Ending::Finished});
        EXPECT_FALSE(View().IsLocked());
        EXPECT_EQ(engine::TimeScale(), 1);
        EXPECT_EQ(Outside().engineAnalytics.calls.back() == "LogEvent reward_ad rewardType='ExBonus'", isStarted);
    });
}

TEST_F(Adverts, AnInterstitialCallsBackExactlyWhenItSaysThatItStarted) {
    ForEveryEnding(AdType::Interstitial, [&](Ending ending) {
        const bool isStarted = Ads().ShowInterstitialAd({this, [this] { results.push_back(true); }});
        EXPECT_EQ(isStarted, ending != Ending::Unfilled);
        End(ending);
        // Skipped and Failed call back as well, because the game waits for the callback whenever
        // the return value was true.
        EXPECT_EQ(results.size(), isStarted ? 1u : 0u);
    });
}

// Prepare runs once, so the second advert depends on a load that follows the first. The first
// earns its reward and the second is skipped, which must report false.
TEST_F(Adverts, TheNextOneLoadsAndDoesNotInheritTheReward) {
    Prepare(Network::First, Ending::Finished, AdType::LootBox);
    for (const Ending ending : {Ending::Finished, Ending::Skipped}) {
        results.clear();
        ASSERT_TRUE(Ads().ShowRewardedAd(AdType::LootBox, Result()));
        // A change of consent replaces the advert that is on show.
        AdModel::SetOptIn(true);
        End(ending);
        EXPECT_EQ(results, std::vector{ending == Ending::Finished});
    }
}

TEST_F(Adverts, AllKindsShareOneIntervalThatSurvivesARestart) {
    // Two records on one day give a count of 2, kept in row 1 for this kind.
    Ads().RecordAdTime(AdType::Interstitial);
    Ads().RecordAdTime(AdType::Interstitial);
    EXPECT_EQ(DBModel::Instance().dbTAdTimeCache().Find(1)->daily_count, 2);
    ASSERT_TRUE(DBModel::Instance().Save());
    Restart();
    Ads();
    Settle();

    // The steps add up to 59, 60, 299 and 300 seconds after the record. Rewarded adverts return at
    // 60 and interstitials at 300, although just an interstitial was recorded.
    const struct {
        int step;
        bool rewarded, interstitial;
    } moments[] = {{59, false, false}, {1, true, false}, {239, true, false}, {1, true, true}};
    for (const auto& [step, rewarded, interstitial] : moments) {
        PassTime(step);
        EXPECT_EQ(Ads().CanUseAd(AdType::SpeedUp), rewarded) << step;
        EXPECT_EQ(Ads().CanUseInterstitialAd(), interstitial) << step;
    }

    // A day later the count starts over at 1 instead of reaching 3.
    PassTime(TimeUtil::DaySecond);
    Ads().RecordAdTime(AdType::Interstitial);
    EXPECT_EQ(DBModel::Instance().dbTAdTimeCache().Find(1)->daily_count, 1);
}

TEST_F(Adverts, TheSecondNetworkIsAskedForOneLoadAnInterval) {
    Outside().adNetwork.fails.fill = Outside().videoAdNetwork.fails.fill = true;
    Ads();
    Settle();
    Outside().videoAdNetwork.calls.clear();
    // Asked at 0, 60 and 61 seconds with no fill on either side: the caller is refused three
    // times, but the second network sees two loads.
    for (const int step : {0, 60, 1}) {
        PassTime(step);
        EXPECT_FALSE(Ads().CanUseAd(AdType::Continue));
        Settle();
    }
    EXPECT_EQ(Outside().videoAdNetwork.calls, Calls(2, "Load Coinmarch_ADS_RW20"));
}

TEST_F(Adverts, TheConsentReachesBothNetworksFromTheStart) {
    // The refusal comes before the first load, so both first loads carry npa=1. Agreeing later
    // makes the first network load again without it, while the second is just told the new answer.
    AdModel::SetOptIn(false);
    Settle();
    AdModel::SetOptIn(true);
    EXPECT_EQ(Outside().adNetwork.calls, (Calls{"Initialize", "Load rewarded npa=1", "Load interstitial npa=1",
                                                "Load rewarded", "Load interstitial"}));
    EXPECT_EQ(
        Outside().videoAdNetwork.calls,
        (Calls{"Initialize coinmarch false", "SetMetaData gdpr consent=false", "SetMetaData privacy consent=false",
               "SetMetaData gdpr consent=true", "SetMetaData privacy consent=true"}));
}

TEST_F(Adverts, BuyingThemAwayEndsInterstitialsAndKeepsTheOffers) {
    Ads();
    // The store has to be connected before Purchase is called, or it would be refused.
    PurchaseModel::Instance();
    Settle();
    PurchaseModel::Instance().Purchase(PurchaseModel::RemoveAdProductKey, {});
    Settle();
    Press("btnStoreBuy");

    EXPECT_FALSE(Ads().ShowInterstitialAd({}));
    EXPECT_EQ(DBModel::Instance().dbTAdTimeCache().RecordCount(), 0);
    EXPECT_TRUE(Ads().CanUseAd(AdType::TimeBonus));
}

} // namespace
