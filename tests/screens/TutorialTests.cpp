/*
 * Checks the tutorial's order of steps, how they are saved, and the message and hand that present
 * them. The first tests work on TutorialManager alone: they unlock steps, finish what is due and
 * compare the numbers, partly after a restart from the saved configuration. The others add the
 * guild scene, where a popup has to serve the manager before it can show anything. There the
 * manager's requests are checked by their effect on time, on the callbacks and on the place of the
 * hand.
 */
#include "app/AppManager.h"
#include "data/AppModel.h"
#include "engine/core/Time.h"
#include "screens/guild/GuildActionPanel.h"
#include "screens/guild/GuildEnhancePanel.h"
#include "screens/tutorial/TutoHintPopup.h"
#include "screens/tutorial/TutorialManager.h"
#include "screens/tutorial/TutorialPopup.h"
#include "tests/screens/GuildScene.h"
#include "tests/support/Finding.h"
#include "tests/support/TestTables.h"
#include "ui/panels/ConfirmMessagePopup.h"

namespace {

using enum TutorialStep;

TutorialManager& Tutorial() {
    return TutorialManager::Instance();
}

std::vector<int> FinishDueSteps() {
    std::vector<int> steps;
    // Finishing a step is what makes the next one due. A step that stayed due after DoneStep()
    // would keep this loop from ending.
    for (TutorialStep step; (step = Tutorial().NowNeedStep()) != None; Tutorial().DoneStep(step))
        steps.push_back(int(step));
    return steps;
}

TEST(TutorialSteps, ComeByPriorityAndLockedOnesArePassedOver) {
    const struct {
        std::vector<int> unlocked, due;
    } stages[] = {
        {{}, {1, 2, 3, 4, 5}},
        {{14}, {}},
        {{6}, {6, 7, 8, 9, 10, 13, 11, 14, 15, 16}},
        {{20}, {}},
        {{12, 17, 18, 19}, {12, 19, 20, 21, 17, 18, 22}},
    };
    // The manager keeps its state between the stages. Step 14 is unlocked in the second and
    // finishes nothing, but comes after 11 in the third without a new unlock; 20 likewise waits
    // for 19. The order is not numeric: 13 comes before 11, and 21 before 17.
    for (const auto& [unlocked, due] : stages) {
        EXPECT_FALSE(Tutorial().IsTutorialEnded());
        for (const int step : unlocked)
            EXPECT_TRUE(Tutorial().UnlockTutoStep(TutorialStep(step)));
        EXPECT_EQ(FinishDueSteps(), due);
    }
    EXPECT_TRUE(Tutorial().IsTutorialEnded());
    // Once the tutorial has ended, a late unlock is refused and leaves no trace.
    EXPECT_FALSE(Tutorial().UnlockTutoStep(Tuto_Guild01));
    EXPECT_FALSE(Tutorial().IsUnlockStep(Tuto_Guild01));
}

TEST(TutorialSteps, DoneStepsSurviveARestartAndUnlocksDoNot) {
    // The number 99 belongs to no step. It must neither disturb the order nor get lost when the
    // list is saved.
    Tutorial().Init({.tutosteps = {99, 1, 2, 4, 3}});
    Tutorial().UnlockTutoStep(Tuto_Explore05);
    // Unlocked, but step 5 is still due before it, so it cannot be finished yet.
    EXPECT_FALSE(Tutorial().CheckNowAndDone(Tuto_Explore05));
    EXPECT_TRUE(Tutorial().CheckNowAndDone(Tuto_Explore04));

    // Stands for a restart: the singletons lose their state, and only the saved configuration
    // comes back. The unlock made above is not in it, so no step is due.
    Singletons::Reset();
    ASSERT_TRUE(AppModel::Instance().LoadConfig());
    EXPECT_EQ(AppModel::Instance().systemSetting().tutosteps, (std::vector{99, 1, 2, 4, 3, 5}));
    Tutorial().Init(AppModel::Instance().systemSetting());
    EXPECT_EQ(Tutorial().NowNeedStep(), None);
}

TEST(TutorialSteps, WhatThePlayerHasDoneAloneIsDoneWithoutBeingShown) {
    using enum DBTQuest::AchieveState;
    FillTable("dbm_quest", "quest_id, quest_kind, quest_type, cond_count \n 3001, 3, 1, 1 \n 3005, 3, 7, 1");
    DBModel& db = DBModel::Instance();
    db.dbTQuestCache().Upsert({.quest_id = 3001, .count = 1, .state = int(Rewarded)});
    db.dbTQuestCache().Upsert({.quest_id = 3005, .count = 1, .state = int(Achieved)});
    db.dbTIndustryCache().Upsert({.industry_id = 101, .state = int(DBTIndustry::StateContract::Contracted), .lv = 1});
    for (const int world : {1, 2})
        db.dbTWorldRecordCache().Upsert({.world_uid = world, .world_id = world});
    Tutorial().Init({.tutosteps = {1, 2, 3, 4, 5, 19, 20}});
    for (const TutorialStep step : {Tuto_Explore05, Tuto_Organization04, Tuto_Guild01})
        Tutorial().UnlockTutoStep(step);

    // A quest's reward was taken, a merge and a contract made, a second world begun: those steps, and the one of the
    // contract's popup, are passed over.
    EXPECT_EQ(FinishDueSteps(), (std::vector{6, 8, 9, 10, 13, 11, 16, 22}));
    // 7, 12, 21, 14 and 15 were never handed out, yet they are saved as done, each where its turn
    // came. A restart therefore does not bring them back.
    EXPECT_EQ(AppModel::Instance().systemSetting().tutosteps,
              (std::vector{1, 2, 3, 4, 5, 19, 20, 6, 7, 8, 9, 10, 13, 11, 12, 21, 14, 15, 16, 22}));
}

TEST(TutorialSteps, NameTheirTexts) {
    EXPECT_EQ(TutorialManager::GetStepKeyTitle(Tuto_Introduction), "tuto_start_title01");
    EXPECT_EQ(TutorialManager::GetStepKeyText(Tuto_Shop01), "tuto_gacha_hint01");
    EXPECT_EQ(TutorialManager::GetStepKeyText(Tuto_Share), "tuto_share_hint01");
    EXPECT_EQ(TutorialManager::GetStepKeyText(None), "");
    // A number beyond the steps gives an empty key, just as None does.
    EXPECT_EQ(TutorialManager::GetStepKeyTitle(TutorialStep(23)), "");
}

class TutorialViews : public GuildScene {
protected:
    TutorialViews() {
        The<TutorialPopup>().ServeTutorial(The<ConfirmMessagePopup>());
        // Each change in the order of the views lets the tutorial popup decide anew whether its
        // hand may be seen. The hand below another popup depends on this call.
        UIView::onChangeSibiling = {this, [] { The<TutorialPopup>().SwitchShow(); }};
    }

    static bool IsHandShown() { return At("tutorialPopup/handLeft").IsActiveInHierarchy(); }
};

TEST_F(TutorialViews, AMessageStopsTimeAndDropsASecondOne) {
    int firstClosed = 0, secondClosed = 0;
    Tutorial().ExplainIfDue(Tuto_Introduction, TutorialInfo::VAlign::Bottom, {this, [&] { ++firstClosed; }});
    // Dropped, not queued: its callback has not run even after the first message was closed.
    Tutorial().ShowMessage(Tuto_Share, {this, [&] { ++secondClosed; }});
    Settle();
    EXPECT_EQ(engine::TimeScale(), 0);
    // Others that would point elsewhere meanwhile can tell that it is open.
    EXPECT_TRUE(Tutorial().IsMessageOpen());

    Tap(At("confirmMessagePopup/btnDecide"));
    Settle();
    EXPECT_FALSE(Tutorial().IsMessageOpen());
    EXPECT_EQ(engine::TimeScale(), 1);
    EXPECT_EQ(firstClosed, 1);
    EXPECT_EQ(secondClosed, 0);
    // Closing the message also finished its step, so the following one is due.
    EXPECT_EQ(Tutorial().NowNeedStep(), Tuto_Explore01);
}

TEST_F(TutorialViews, TheHandWaitsBelowAPopupButNotBelowABanner) {
    // The marked area is shown and hidden first, to prove that a later pointer does not bring it
    // back.
    Tutorial().ShowArea({}, {10, 10});
    Tutorial().Hide();
    Tutorial().ShowPointer({}, ArrowDir::Left);
    The<GuildEnhancePanel>().ShowEnhance(true, {}, {}, {});
    Settle();
    EXPECT_TRUE(IsHandShown());
    EXPECT_FALSE(At("tutorialPopup/rtArea").IsActive());

    The<TutoHintPopup>().ShowBottomHint(nullptr, {}, "Advice", {});
    // The hand hides within the call, without a frame in which it would lie over the popup. It
    // returns by itself once the popup has gone, with no new request.
    EXPECT_FALSE(IsHandShown());
    The<TutoHintPopup>().Hide();
    Settle();
    EXPECT_TRUE(IsHandShown());
}

TEST_F(TutorialViews, EachHandTouchesThePulseOnItsControlAndStandsBackFromIt) {
    using Page = GuildActionPanel::ActionPage;
    GuildActionPanel& guild = The<GuildActionPanel>();
    // The position is looked up when the function runs, after the page was selected, not when the
    // table of cases is built.
    const auto pointAt = [](const char* control, ArrowDir direction) {
        return [=] { Tutorial().ShowPointer(At(control).Position(), direction); };
    };
    const struct {
        Page page;
        std::function<void()> show;
        const char* control;
        const char* hand;
        engine::Vec2 pointing;
    } cases[] = {
        {Page::Industry, [&] { guild.ShowTutorial_PointIndustry(); }, "btnCarpenter", "handLeft", {-1, 0}},
        {Page::Industry, [&] { guild.ShowTutorial_SellMaterial(); }, "btnMaterial", "handLeft", {-1, 0}},
        {Page::Material, [&] { guild.ShowTutorial_PointIndustry(); }, "btnIndustry", "handLeft", {-1, 0}},
        {Page::Industry, pointAt("btnFarming", ArrowDir::Right), "btnFarming", "handRight", {1, 0}},
        {Page::Industry, pointAt("btnBuilders", ArrowDir::Top), "btnBuilders", "handTop", {0, 1}},
    };
    // The first three cases leave the choice to the guild panel. It points at the control itself
    // if its page is open, otherwise at the button that leads to the page: asked for the industry
    // on the material page, it picks btnIndustry.
    for (const auto& [page, show, control, handName, pointing] : cases) {
        SCOPED_TRACE(handName + std::string(" on ") + control);
        Tutorial().Hide();
        guild.SelectActionPage(page);
        show();
        const engine::Object& target = At(control);
        const engine::Object& hand = At(std::string("tutorialPopup/") + handName);
        // Measures in the target's own units, so that the limits below do not depend on the scale
        // of the screen.
        const auto inTarget = [&](engine::Vec2 screenPoint) {
            return engine::Canvas::ScreenToLocal(target, screenPoint);
        };
        ASSERT_TRUE(hand.IsActiveInHierarchy());
        // Over a whole bounce, from where it touches the pulse to where it has drawn back and home again.
        float nearest = 99, farthest = 0;
        // The runtime steps after each measurement, so the first one sees the hand just as it was
        // shown. The 70 frames have to span a full bounce, or the nearest and farthest distances
        // would miss its ends.
        for (int frame = 0; frame < 70; ++frame, runtime.Step()) {
            const finger::Pointing pointer = finger::TutorialHand().value();
            const engine::Vec2 pulse = inTarget(pointer.pulse), fingertip = inTarget(pointer.fingertip);
            const engine::Vec2 handMiddle = inTarget(engine::Canvas::LocalToScreen(hand, hand.LocalRect().Center()));
            EXPECT_TRUE(target.LocalRect().Contains(pulse) && target.LocalRect().Contains(fingertip)) << frame;
            EXPECT_GT(pointer.alpha, 0.5f) << frame;
            // The fingertip is the front of the picture, which stands back from the control.
            EXPECT_GT(glm::dot(fingertip - handMiddle, pointing), 8) << frame;
            nearest = std::min(nearest, glm::distance(fingertip, pulse));
            farthest = std::max(farthest, glm::distance(fingertip, pulse));
        }
        // The fingertip has to come within 0.2 of the pulse and draw back about 2 from it. A hand
        // that stood still would fail one of the two.
        EXPECT_LT(nearest, 0.2f);
        EXPECT_NEAR(farthest, 2, 0.5f);
    }
}

TEST_F(TutorialViews, RequestsAreIgnoredOnceTheSceneHasGone) {
    // The hook looks for the popup in the scene, so it has to go before the canvas does.
    UIView::onChangeSibiling = {};
    At("canvas").Destroy();
    runtime.Step();
    Tutorial().ShowPointer({}, ArrowDir::Left);
    Tutorial().ShowMessage(Tuto_Share, {});
    // A message without a popup could never be closed, so time must not be stopped for it.
    EXPECT_EQ(engine::TimeScale(), 1);
    EXPECT_FALSE(Tutorial().IsMessageOpen());
}

} // namespace
