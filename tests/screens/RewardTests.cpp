/*
 * Checks the screens that hand out rewards: quests, presents, log-in and time bonuses, loot boxes,
 * the title and the treasure. The fixture loads the master tables and sets English, since several
 * checks read finished texts. Its helpers build quests and bonus pages from a few numbers, collect
 * the rows below a holder and tell whether a named part can be seen. Each test feeds a screen such
 * records, then reads the rows, buttons and callbacks, and where an animation matters it stops the
 * runtime partway.
 */
#include "app/AppManager.h"
#include "app/AppText.h"
#include "app/AppTime.h"
#include "data/DBModel.h"
#include "screens/loginbonus/LoginBonusPopup.h"
#include "screens/lootbox/LootBoxListPanel.h"
#include "screens/present/PresentPopup.h"
#include "screens/quest/QuestPopup.h"
#include "screens/status/TitlePanel.h"
#include "screens/status/TreasurePanel.h"
#include "screens/timebonus/TimeBonusPanel.h"
#include "tests/support/SceneTest.h"

namespace {

using State = DBTQuest::AchieveState;

class RewardScreens : public SceneTest {
protected:
    RewardScreens() : SceneTest("TestRewards") {
        DBModel::Instance().LoadMasters();
        AppText::Instance().SetLanguage(AppRes::Language::English);
    }

    template <class Row>
    static std::vector<Row*> RowsOf(std::string_view holder) {
        return At(holder).GetAllInChildren<Row>(false);
    }

    // Asks for the whole chain of parents, so a part that is active below a hidden one counts as
    // not shown. The name has to exist below the holder.
    static bool Shows(const engine::Component& holder, std::string_view name) {
        return holder.GetObject().Find(name)->IsActiveInHierarchy();
    }

    /// Its name reads "Set out <id> times".
    static QuestInfo Quest(int id, int kind, int sortNo, State state) {
        // The id doubles as the required count, which the name prints, so the text of a row tells
        // which quest it is.
        return {
            {.quest_id = id, .quest_kind = kind, .sort_no = sortNo, .name_key = "m_quest_set_out", .cond_count = id},
            DBTQuest{.quest_id = id, .quest_ut = AppTime::UnixTime(), .state = int(state)}};
    }

    static LoginBonusInfo Page(const std::vector<int>& days, int today) {
        LoginBonusInfo page{.today = today};
        for (const int day : days) {
            DBMLoginBonusDetail detail;
            detail.login_day = day;
            detail.coin = 10;
            page.details.push_back(detail);
        }
        return page;
    }
};

TEST_F(RewardScreens, QuestsToCollectComeFirstAndCollectedOnesLast) {
    The<QuestPopup>().ShowQuest(nullptr,
                                {Quest(2, 1, 1, State::Rewarded), Quest(3, 1, 2, State::None),
                                 Quest(5, 1, 1, State::None), Quest(4, 1, 1, State::None),
                                 Quest(6, 1, 9, State::Achieved), Quest(7, 2, 1, State::None)},
                                {}, {});
    std::string order;
    for (const QuestPanel* row : RowsOf<QuestPanel>("questPopup")) {
        const std::string name = TextOf(*row, "txtQuestName");
        // One digit for each row identifies it, which holds as long as the ids here stay below 10.
        order += name.at(name.find_first_of("0123456789"));
    }
    // 6 can be collected and leads despite its sort number 9. 4 and 5 share sort number 1 and go
    // by id, though 5 was given first. 3 follows with sort number 2, and 2, already collected,
    // comes last. 7 is of another kind and stays off this tab.
    EXPECT_EQ(order, "64532");
    EXPECT_FALSE(At("tabWorld").IsActive());
    EXPECT_THROW(QuestPopup::TabIndexToQuestKind(QuestPopup::QuestKindIndex::Count), std::runtime_error);
    EXPECT_THROW(QuestPopup::QuestKindtoTabIndex(DBMQuest::QuestKind{5}), std::runtime_error);
}

TEST_F(RewardScreens, ReloadingQuestsKeepsTheTabAndItsScrollPosition) {
    std::vector<QuestInfo> feats;
    for (int id = 1; id <= 12; ++id)
        feats.push_back(Quest(id, 3, id, State::Achieved));
    QuestPopup& popup = The<QuestPopup>();
    popup.ShowQuest(nullptr, feats, {{DBMQuest::QuestKind::Achievement, 12}}, {});
    Settle();
    Tap(At("tabAchievement"));
    Settle();
    engine::Object& content = At("scrQuest/content");
    // Shifts the content as scrolling would. A reload that went back to the top would reset this
    // offset.
    content.SetLocalPosition(content.LocalPosition() + engine::Vec3(0, 100, 0));

    // The same twelve quests must give twelve rows, not be added to the old ones. The empty counts
    // take the badge off the tab.
    popup.ReloadQuestInfo(feats, {});
    Settle();
    EXPECT_EQ(RowsOf<QuestPanel>("questPopup").size(), 12u);
    EXPECT_FLOAT_EQ(content.LocalPosition().y, 100);
    EXPECT_FALSE(At("tabAchievement/badge").IsActive());
}

TEST_F(RewardScreens, OnlyADescriptionThatOverflowsAnswersATap) {
    QuestPanel& panel = *At("pnlPickupQuest").Get<QuestPanel>();
    // The panel decides from the text itself whether a hint is needed: the first key's text fits
    // and its tap stays silent, the second's is too long and asks once.
    for (const auto& [key, hints] : {std::pair("quest", 0), std::pair("tuto_result_hint03", 1)}) {
        QuestInfo quest = Quest(1, 1, 1, State::None);
        quest.m_quest.info_key = key;
        int asked = 0;
        panel.SetQuestInfo(quest, {}, {this, [&] { ++asked; }});
        Tap(At("pnlPickupQuest/pnlQuestInfo"));
        EXPECT_EQ(asked, hints) << key;
    }
}

TEST_F(RewardScreens, APresentWithoutDetailsIsListedWithoutAnIcon) {
    The<PresentPopup>().ResetPresentInfo({PresentInfo{}});
    The<PresentPopup>().Show();
    const PresentDetailPanel& row = *RowsOf<PresentDetailPanel>("presentPopup").at(0);
    EXPECT_FALSE(Shows(row, "pnlReward"));
    // The row stays collectable, so a present whose details are unknown can still be cleared from
    // the list.
    EXPECT_TRUE(Shows(row, "btnObtain"));
}

TEST_F(RewardScreens, TheLogInBonusStaysLockedUntilEachStampAndSumsUpOnce) {
    LoginBonusPopup& popup = The<LoginBonusPopup>();
    int summaries = 0;
    // The stamps have to run on real time, as game time is stopped here.
    AppManager::PauseTimeScale();
    popup.ShowTodayFirst(nullptr, {Page({1, 2, 2, 2, 3}, 2), Page({1}, 1)}, {this, [&] { ++summaries; }}, {});
    // Day 2 has three rewards, so five details give three day rows and five reward panels.
    EXPECT_EQ(RowsOf<LoginBonusDetailPanel>("loginBonusPopup").size(), 3u);
    EXPECT_EQ(RowsOf<RewardPanel>("loginBonusPopup").size(), 5u);
    runtime.Run(0.4f);
    EXPECT_TRUE(popup.IsLocked());
    Settle();
    // The first page is stamped, but a second one waits: no summary yet, and only the way onward
    // is offered.
    EXPECT_EQ(summaries, 0);
    EXPECT_FALSE(Shows(popup, "btnClose"));

    Tap(At("btnShowNext"));
    runtime.Run(0.3f);
    // This tap falls into the second stamp, while the popup is locked. It must be ignored, which
    // the popup's visibility confirms below.
    Tap(At("loginBonusPopup/btnClose"));
    runtime.Run(2);
    EXPECT_EQ(summaries, 1);
    EXPECT_TRUE(popup.IsVisible());
    EXPECT_FALSE(popup.IsLocked());
}

TEST_F(RewardScreens, TheLogInBonusScrollsToTodayAndCanBeClosedWithoutPages) {
    LoginBonusPopup& popup = The<LoginBonusPopup>();
    popup.OnChangeLanguage(AppRes::Language::English);
    // With no page there is no stamp to wait for, so closing must be possible at once.
    popup.ShowTodayFirst(nullptr, {}, {}, {});
    EXPECT_TRUE(Shows(popup, "btnClose"));
    EXPECT_FALSE(Shows(popup, "btnShowNext"));

    popup.ShowBonus(nullptr, {Page({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 5)}, {});
    const float rowStep = At("pnlBonusDetailBase").Size().y + At("scrBonus/content").Get<engine::Layout>()->Spacing();
    // Today is day 5, so four rows, each with its spacing, are scrolled away above it. The twelve
    // days leave enough rows below for the list to scroll that far.
    EXPECT_FLOAT_EQ(At("scrBonus/content").LocalPosition().y, 4 * rowStep);
}

TEST_F(RewardScreens, ABoxOffersItsCheapestDraw) {
    const struct {
        bool isReadyAd, isFreePlay;
        int wait, tickets;
        std::string button, rest;
    } cases[] = {
        {true, false, 0, 1, "btnDrawAd", ""},          {true, true, 0, 1, "btnDrawFree", ""},
        {false, false, 11100, 1, "btnDrawTicket", ""}, {true, false, 11100, 0, "btnDrawGem", "In\u00A03h\u00A05m"},
        {true, true, 45, 0, "btnDrawGem", ""},
    };
    // The order of preference is free, advert, ticket, gems. Free play only replaces the advert:
    // it too needs the wait to be over, as the last case shows. 11100 seconds are 3 hours (10800)
    // and 5 minutes (300), while a wait of 45 seconds shows no time. The gem button cannot be
    // pressed, because 59 gems are held and 60 needed.
    for (const auto& [isReadyAd, isFreePlay, wait, tickets, button, rest] : cases) {
        const LootBoxInfo box{
            {.use_ad = 1, .need_vmoney = 60}, DBMItem{}, DBTItem{1, tickets}, DBTLootBox{1, AppTime::UnixTime()}, wait};
        The<LootBoxListPanel>().SetLootBoxes({box}, 59, isReadyAd, isFreePlay, {});
        const LootBoxPanel& panel = *RowsOf<LootBoxPanel>("pnlLootListBox").back();
        const auto buttons = panel.GetObject().GetAllInChildren<UIButton>(false);
        ASSERT_EQ(buttons.size(), 1u);
        EXPECT_EQ(buttons[0]->GetObject().Name(), button);
        EXPECT_EQ(buttons[0]->IsInteractable(), button != "btnDrawGem");
        EXPECT_EQ(Shows(panel, "txtAdRestTime") ? TextOf(panel, "txtAdRestTime") : "", rest);
    }
}

TEST_F(RewardScreens, TheTimeBonusWaitsForItsTimeAndItsAdvert) {
    TimeBonusPanel& panel = The<TimeBonusPanel>();
    panel.OnChangeLanguage(AppRes::Language::English);
    EXPECT_FALSE(panel.IsVisible());

    // 170 seconds are too few and 180 are enough, as the two steps show. Until then the panel is
    // visible without its button.
    TimeBonusInfo bonus{.m_time_bonus = {.use_ad = 1}, .m_LastTime = AppTime::UnixTime() - 170};
    panel.SetTimeBonusInfo(bonus, true);
    EXPECT_TRUE(panel.IsVisible());
    EXPECT_FALSE(Shows(panel, "btnTimeBonus"));

    bonus.m_LastTime -= 10;
    // The time has come but no advert is ready, so the whole panel hides. RefreshTimeBonus()
    // brings it back without being given the bonus again.
    panel.SetTimeBonusInfo(bonus, false);
    EXPECT_FALSE(panel.IsVisible());
    panel.RefreshTimeBonus(true);
    runtime.Run(0.05f);
    EXPECT_TRUE(Shows(panel, "btnTimeBonus"));
    // A turned button shows that its animation is already running.
    EXPECT_NE(At("btnTimeBonus").LocalAngle(), 0);
}

TEST_F(RewardScreens, TheTitleFlashAndTheTreasureReportOnce) {
    std::string log;
    The<TitlePanel>().PlayReadyAnimation();
    The<TitlePanel>().PlayTouchedAnimation({this, [&] { log += "start "; }});
    The<TreasurePanel>().ShowTreasure({this, [&] { log += "open "; }}, {this, [&] { log += "end"; }});
    // Nothing may be reported while the animations still run. The exact text then proves that each
    // callback ran once, and in this order.
    runtime.Run(0.4f);
    EXPECT_EQ(log, "");
    runtime.Run(4);
    EXPECT_EQ(log, "start open end");
    EXPECT_FALSE(The<TreasurePanel>().IsVisible());
}

} // namespace
