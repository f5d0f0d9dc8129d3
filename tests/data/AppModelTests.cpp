/*
 * Drives AppModel through settings, server replies, resume records, version checks and the first
 * start of a game. State is put in through its public calls or as raw preference entries, then
 * read back, often after a restart that leaves only what was stored. The fixture's recording rules
 * show which game actions a first start asks for, and in which order.
 */
#include "app/CryptData.h"
#include "app/JsonParser.h"
#include "engine/platform/Preferences.h"
#include "tests/data/DataFixture.h"
#include "tests/support/TestTables.h"

#include <climits>

namespace {

class AppModelTest : public DataFixture {
protected:
    static void Receive(std::string_view reply) { App().SetServerSetting(JsonParser::Decode<ResAPISetting>(reply)); }

    // The restart comes first, so that the result reflects the stored entry and not values still
    // in memory.
    static bool RestartAndLoad() {
        Restart();
        return App().LoadConfig();
    }
};

TEST_F(AppModelTest, KeysAreDerivedTheSameWayForEver) {
    // A change here locks every player out of their save.
    EXPECT_EQ(AppModel::GetEncryptKey("0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"),
              "miOrdEZKrva2VUuK8gk9DYN8W46pR9xc");
    EXPECT_NE(AppModel::EncryptKey(), AppModel::NetEncryptKey());
}

TEST_F(AppModelTest, SettingsSurviveARestartAndUnreadableOnesChangeNothing) {
    // With nothing stored yet, loading reports false, and InitConfig has to supply the first
    // settings.
    EXPECT_FALSE(App().LoadConfig());
    App().InitConfig();
    SystemSetting setting = App().systemSetting();
    setting.volumeSE = 0.3f;
    setting.tutosteps = {4, 2};
    App().SaveSetting(setting);

    ASSERT_TRUE(RestartAndLoad());
    EXPECT_TRUE(App().IsAdsTracking());
    // One entry is empty, the other is sealed with the network key, which the settings are not
    // read with. Both must leave the settings in memory as they were.
    for (const std::string& entry : {std::string(), CryptData::Seal(AppModel::NetEncryptKey(), "{}")}) {
        engine::preferences::Set(AppModel::KeySaveData, entry);
        EXPECT_FALSE(App().LoadConfig());
    }
    EXPECT_EQ(App().systemSetting(), setting);
}

TEST_F(AppModelTest, SettingsWithoutAVersionAreReset) {
    // The entry can be opened and parsed, so loading succeeds, yet it has no version. Its
    // agreement flag is therefore dropped, and the volume is back at 0.5.
    engine::preferences::Set(AppModel::KeySaveData,
                             CryptData::Seal(AppModel::EncryptKey(), R"({"isAgreeTermsOfUse":true})"));
    EXPECT_TRUE(App().LoadConfig());
    EXPECT_FALSE(App().IsAgreeTermsOfUse());
    EXPECT_EQ(App().systemSetting().volumeBGM, 0.5f);
}

TEST_F(AppModelTest, APlaySpeedHeldInMemoryIsWrittenByTheNextPersistingCall) {
    App().InitConfig();
    App().SavePlaySpeed(0, false);
    // With true the speed changes in memory only. The later call with false must write even though
    // 2 is already the current value; skipping it as unchanged would lose the speed at the
    // restart.
    App().SavePlaySpeed(2, true);
    EXPECT_TRUE(Disk().files.empty());
    App().SavePlaySpeed(2, false);
    ASSERT_TRUE(RestartAndLoad());
    EXPECT_EQ(App().systemSetting().playSpeed, 2);
}

TEST_F(AppModelTest, NewTermsAskForAgreementAgain) {
    Receive(R"({"tv":2})");
    App().AgreeTermsOfUse();
    ASSERT_TRUE(RestartAndLoad());
    // The agreement is stored together with the version of the terms, so the same version keeps it
    // valid and a higher one asks again.
    Receive(R"({"tv":2})");
    EXPECT_TRUE(App().IsAgreeTermsOfUse());
    Receive(R"({"tv":3})");
    EXPECT_FALSE(App().IsAgreeTermsOfUse());
}

TEST_F(AppModelTest, TheReviewPromptRestsAfterAnAnswer) {
    EXPECT_TRUE(App().IsReviewable());
    App().ReserveReview();
    App().SaveReviewed();
    EXPECT_FALSE(App().IsReviewable() || App().IsNeedReviewPopup());
    auto& clock = engine::Platform::Current().wallClock;
    // The initialiser reads the old clock once, before the assignment replaces it, so the new
    // clock doesn't call itself. It then stands still at exactly ReviewSpan later, which is
    // already enough for the prompt to return.
    clock = [now = clock()] { return now + AppModel::ReviewSpan; };
    EXPECT_TRUE(App().IsReviewable());
}

TEST_F(AppModelTest, AResumeRecordBelongsToOneWorld) {
    App().SetQuitData({.version = QuitSaveData::Version, .world_uid = 1, .world_seed = 42, .stack = {{3, 4}}});
    Restart();
    // The wrong world is tried first: a refusal must keep the record, because the right world
    // still has to find it on the next line.
    EXPECT_FALSE(App().LoadQuitData(SampleWorld(2, 3)));
    EXPECT_TRUE(App().LoadQuitData(SampleWorld(1, 3)));
    EXPECT_EQ(App().quitSaveData().stack.at(0).count, 4);
}

TEST_F(AppModelTest, VersionsCompareNumberByNumber) {
    // Parts are compared as numbers, so 1.10 is above 1.9, and a longer version beats its own
    // beginning, so 1.4.0 is above 1.4. Letters around the numbers are tolerated. A single number,
    // an empty part, five parts or a part too large for an int never counts as newer, whatever its
    // first number.
    const struct {
        const char *limit, *running;
        bool isNewer;
    } cases[] = {
        {"1.4.1", "1.4.0", true},    {"1.10", "1.9", true},          {"ver2.0b", "1.9.9", true}, {"1.4.0", "1.4", true},
        {"1.4", "1.4.0", false},     {"1.4.0", "1.4.0", false},      {"9", "1.0", false},        {"9..1", "1.0", false},
        {"9.1.1.1.1", "1.0", false}, {"99999999999.0", "1.0", false}};
    for (const auto& [limit, running, isNewer] : cases)
        EXPECT_EQ(AppModel::IsUpdate(limit, running), isNewer) << limit << " against " << running;
}

TEST_F(AppModelTest, ABadFieldOfTheServerSettingSpoilsOnlyItself) {
    // Intervals arrive in minutes and are handed out in seconds: ad 2 gives 120 and the loot box's
    // 30 gives 1800, while di stops at INT_MAX instead of overflowing. Unusable values such as adi
    // 0 and dr -5 yield 300 and 20. Two entries with the same tid discard that whole list, but not
    // its neighbours.
    Receive(R"({"v":"soon","nv":"999.0","ad":2,"adi":0,"di":2147483647,"dr":-5,"mpg":7,
                "lbs":[{"bid":3,"ad":30}],"tbs":[{"tid":1,"ts":5},{"tid":1,"ts":6}],"pre":[{"pid":4}]})");
    EXPECT_TRUE(!App().IsAppUpdate() && App().IsNeedAppUpdate());
    EXPECT_EQ(App().AdInterval(), 120);
    EXPECT_EQ(App().AdInterstitialInterval(), 300);
    EXPECT_EQ(App().DropInterval(), INT_MAX);
    EXPECT_EQ(App().DropRate(), 20);
    EXPECT_EQ(App().LootBoxAds().at(3).AdInterval(), 1800);
    EXPECT_TRUE(App().TimeBonusSpans().empty());
    // The 4 agrees with 30 divided by the 7 sent as mpg, rounded down.
    EXPECT_EQ(DBMBuffTime{.active_min_gem = 30}.NeedGem(), 4);

    // A list that is sent empty replaces the old one, while a list that is not mentioned stays, so
    // the present from the first reply is still there.
    Receive(R"({"lbs":[]})");
    EXPECT_TRUE(App().LootBoxAds().empty());
    EXPECT_EQ(App().Presents().size(), 1u);
}

TEST_F(AppModelTest, AFirstStartMakesAPlayerAPartyAndAWorld) {
    FillTable("dbm_world", "world_id, init_gold \n 1, 500");
    App().StartupDB();
    // The uids 1 to 4 in the member calls are the ones the recording rules returned from the joins
    // before them, and the gold of 500 comes from the world row filled in above.
    EXPECT_EQ(rules.calls, "user(16) characters join(1103) member(1,1) join(1201) member(1,2) join(1503) member(1,3) "
                           "join(1701) member(1,4) party(1) world(1) gold(500) slot(1)");
    EXPECT_TRUE(Disk().Exists(AppModel::DataPath() + "slot_001.sav"));
}

} // namespace
