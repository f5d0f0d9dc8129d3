/*
 * Checks quests, titles, bonuses, presents and loot boxes, mainly what happens at a second call or
 * on another day. Game events reach the quest model through its On... hooks; GetQuests lists the
 * result and clears IsNeedReSearch, which the next change raises again. The tables are tiny, so
 * each reward amount identifies the row that paid it.
 */
#include "rules/player/InventoryModel.h"
#include "rules/progress/LoginBonusModel.h"
#include "rules/progress/LootBoxModel.h"
#include "rules/progress/PresentModel.h"
#include "rules/progress/TimeBonusModel.h"
#include "rules/progress/TitleModel.h"
#include "tests/rules/RulesFixture.h"

#include <functional>

using Progress = RulesFixture;

TEST_F(Progress, CompletionsChainWhileTheReceiverRelists) {
    FillTable("dbm_quest", "quest_id, quest_kind, quest_type, cond_count\n 1,1,6,1\n 2,1,18,1\n 3,2,19,1\n 4,2,20,1");
    // The receiver asks for the list in the middle of a completion, so the model must bear being
    // called again while it works through its quests.
    NoticeManager::Instance().onPushNotice = {this, [] { Quests().GetQuests(); }};
    // This one event finishes quest 1, and completions finish the other three in turn.
    Quests().OnCharaEnhance();
    EXPECT_EQ(Quests().GetAchievedCountList().at(DBMQuest::QuestKind::Daily), 2);
    EXPECT_EQ(Quests().GetAchievedCountList().at(DBMQuest::QuestKind::Weekly), 2);
    EXPECT_EQ(World().currentWorld()->achieved_daily + World().currentWorld()->achieved_weekly, 2);
}

TEST_F(Progress, WhatChangesTheQuestListIsAnnouncedAndNothingElse) {
    FillTable("dbm_quest",
              "quest_id, quest_kind, quest_type, cond_count, vmoney\n 1,3,16,1,5\n 2,1,6,5,0\n 3,1,14,9,0");
    int changes = 0;
    Quests().onChanged = {this, [&changes] { ++changes; }};
    // The cases run in order on one state. The achievement completes quest 1, which the reward
    // case then collects; quest 2 has 1 of 5 and is not due.
    const struct {
        const char* name;
        std::function<void()> act;
        bool isChange;
    } cases[] = {
        {"progress short of the count", [] { Quests().OnCharaEnhance(); }, true},
        {"an achievement", [] { Quests().OnStartExplore(); }, true},
        {"a level, which is set", [] { Quests().OnPlayerLvUp(2); }, true},
        {"a reward", [] { Quests().ObtainReward(1); }, true},
        {"a reward that is not due", [] { Quests().ObtainReward(2); }, false},
        {"a flush without kills", [] { Quests().UpsertCurrentQuestAchieve(); }, false},
        {"the world's rank", [] { Quests().SetWorldQuestRank(1); }, true},
        {"a new world", [] { Quests().ClearWorldQuest(); }, true},
        {"reading", [] { (void)Quests().PeekQuests(), Quests().ExistAchievedQuest(), Quests().GetQuests(); }, false},
    };
    for (const auto& [name, act, isChange] : cases) {
        // Listing lowers the flag, and the counter is cleared after it, so each case sees only its
        // own effect.
        Quests().GetQuests();
        changes = 0;
        act();
        EXPECT_EQ(changes > 0, isChange) << name;
        EXPECT_EQ(Quests().IsNeedReSearch(), isChange) << name;
    }
}

TEST_F(Progress, DailyQuestsLapseAndPayOnlyOnce) {
    FillTable("dbm_quest", "quest_id, quest_kind, quest_type, cond_count, vmoney\n 1,1,16,2,5\n 2,2,16,2,7");
    Quests().GetQuests();
    EXPECT_FALSE(Quests().IsNeedReSearch());
    Quests().OnStartExplore();
    EXPECT_TRUE(Quests().IsNeedReSearch());
    Quests().OnStartExplore();
    // This list is kept past midnight, so a claim made with it must be judged by the present date.
    const std::vector<QuestInfo> listed = Quests().GetQuests();

    SetClock({2025, 1, 7});
    EXPECT_TRUE(Quests().IsNeedReSearch());
    // The daily quest ended with Monday. The weekly one is still open on Tuesday and pays its 7
    // once.
    EXPECT_FALSE(Quests().ObtainReward(listed[0]));
    EXPECT_TRUE(Quests().ObtainReward(listed[1]));
    EXPECT_FALSE(Quests().ObtainReward(listed[1]));
    EXPECT_EQ(User().GetUser().free_gem, 7);
    Quests().OnStartExplore();
    // The daily count starts again: this is the first exploration of the new day, not the third.
    EXPECT_EQ(Quests().GetQuests()[0].Count(), 1);
}

TEST_F(Progress, ATitleCheckDoesNotHideNewProgressFromTheQuestList) {
    FillTable("dbm_quest", "quest_id, quest_kind, quest_type, cond_count, pickup_no\n 1, 3, 16, 2, 1");
    FillTable("dbm_title", "title_id, title_type\n 1, 6");
    Quests().GetQuests();
    Quests().OnStartExplore();
    EXPECT_TRUE(TitleModel::Instance().CheckTitleEarn(1).empty());
    // The title check looks at the quests too, but must leave the flag raised for whoever shows
    // the list.
    EXPECT_TRUE(Quests().IsNeedReSearch());
    Quests().OnStartExplore();
    EXPECT_EQ(TitleModel::Instance().CheckTitleEarn(1).size(), 1u);
}

TEST_F(Progress, HooksCountOnlyWhatAQuestNames) {
    FillTable("dbm_quest", "quest_id, quest_kind, quest_type, cond_count, cond_value1, quest_rank\n"
                           "1,1,3,99,0,0\n 2,1,3,99,7,0\n 3,1,14,99,0,0\n 4,1,25,99,0,0\n 5,4,3,1,0,1");
    Quests().AddEnemyKill(7, 2);
    Quests().AddEnemyKill(8, 3);
    Quests().UpsertCurrentQuestAchieve();
    // The kills were handed over by the first flush, so the second adds nothing.
    Quests().UpsertCurrentQuestAchieve();
    Quests().OnPlayerLvUp(11);
    Quests().OnPlayerLvUp(12);
    Quests().OnLiberateWorld(1);
    // The rank quest appears after the kills were counted and therefore starts at 0.
    Quests().SetWorldQuestRank(1);
    std::vector<int> counts;
    for (const QuestInfo& quest : Quests().GetQuests())
        counts.push_back(quest.Count());
    // Without a named enemy 2 + 3 kills count, with enemy 7 only its 2. A level replaces the
    // count, giving 12 and not 23. World 1 does not count for a quest that names world 0.
    EXPECT_EQ(counts, (std::vector{5, 2, 12, 0, 0}));
}

TEST_F(Progress, LogInBonusesChainRepeatAndSkipEmptyOnes) {
    FillTable("dbm_login_bonus", R"([{"login_bonus_id": 1}, {"login_bonus_id": 3},
        {"login_bonus_id": 2, "prev_login_bonus_id": 1, "next_login_bonus_id": 2}])");
    FillTable("dbm_login_bonus_detail", "login_bonus_id, login_day, vmoney\n 1,1,1\n 1,2,10\n 2,1,100");
    LoginBonusModel& model = LoginBonusModel::Instance();
    int day = 6;
    // Bonus 1 pays 1 and 10 on its two days. Bonus 2 follows with 100 and names itself as next, so
    // it pays 100 again. Bonus 3 has no days and is passed over.
    for (const int gems : {1, 11, 111, 211}) {
        SetClock({2025, 1, day++});
        model.ObtainBonus(InventoryModel::Instance(), model.GetTodayBonus(true));
        User().ModifyLoginCheck(AppTime::UnixTime());
        EXPECT_EQ(User().GetUser().free_gem, gems);
        EXPECT_EQ(model.GetTodayBonus(false).size(), 1u);
    }
}

TEST_F(Progress, APresentShowsAtOnceAndIsReceivedOnce) {
    FillTable("dbm_present", "present_id\n 1\n 2");
    FillTable("dbm_present_detail", "present_id, vmoney\n 1, 5\n 2, 50");
    ResAPISetting setting;
    // The first present ends at exactly the noon shown by the fixture's clock and still counts.
    // Dates are accepted with slashes or dashes, with or without a time.
    setting.pre = {{"2025/01/01 00:00", "2025-01-06 12:00:00", 1}, {"2025/01/01", "", 2}};
    AppModel::Instance().SetServerSetting(setting);
    PresentModel& model = PresentModel::Instance();
    EXPECT_FALSE(model.CanObtain());
    // The second check must not bring back a present that was already received.
    for (const size_t waiting : {1, 0}) {
        model.CheckPresent();
        EXPECT_EQ(model.ObtainAllPresents().size(), waiting);
    }
    EXPECT_EQ(User().GetUser().free_gem, 5);
}

TEST_F(Progress, TimeBonusesKeepTheirDistanceAndDailyLimit) {
    FillTable("dbm_time_bonus", "time_bonus_id, delay_min, daily_limit\n 1, 30, 1\n 2, 10, 1");
    TimeBonusModel& model = TimeBonusModel::Instance();
    // The bonus with the shorter delay comes first, whatever the order of the rows.
    EXPECT_EQ(model.GetNextBonus()->m_time_bonus.time_bonus_id, 2);
    model.CountupBonus(2);
    // Bonus 2 has used its limit for the day, and bonus 1 must still keep the minimum distance
    // from it.
    EXPECT_EQ(model.GetNextBonus()->RestTime(), TimeBonusInfo::MinTimeSpan);
    model.CountupBonus(1);
    // Both limits are used up, so the wait runs from noon to midnight.
    EXPECT_EQ(model.GetNextBonus()->RestTime(), 12 * TimeUtil::HourSecond);
}

TEST_F(Progress, LootBoxesDrawByWeightAndMustBePaidFor) {
    FillTable("dbm_lootbox_detail", "loot_box_id, detail_no, box_rate\n 1, 1, 9\n 1, 2, 1");
    const LootBoxModel& model = LootBoxModel::Instance();
    int rare = 0;
    for (int i = 0; i < 2000; ++i)
        rare += model.DrawLootBox(1)->detail_no == 2;
    // A weight of 1 in 10 gives 200 of 2000 on average. The margin is about three standard
    // deviations, and the fixed seed makes each run alike.
    EXPECT_NEAR(rare, 200, 40);
    EXPECT_FALSE(model.DrawLootBox(2));
    DBMLootBox box;
    box.need_vmoney = 1;
    EXPECT_FALSE(model.CanPay(box, 0, DBMLootBox::DrawType::UseGem));
    // The box has a price in gems alone, so a key item cannot pay for it.
    EXPECT_FALSE(model.CanPay(box, 1, DBMLootBox::DrawType::UseKeyItem));
}
