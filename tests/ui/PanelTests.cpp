/*
 * Runs the gallery's panels through set stretches of time and checks what they show when a new
 * value, message or effect meets an earlier one. A time scale of 0 tells apart what goes by real
 * time from what waits for game time.
 */
#include "engine/core/Time.h"
#include "tests/ui/GalleryTest.h"
#include "ui/panels/GaugePanel.h"
#include "ui/panels/IconMoveEffector.h"
#include "ui/panels/NoticePanel.h"
#include "ui/panels/ParticleMoveEffector.h"
#include "ui/panels/RewardPanel.h"

namespace {

using Panels = GalleryTest;

TEST_F(Panels, ANewValueStopsTheRunningCount) {
    auto& panel = The<GaugePanel>("life");
    const auto& label = The<engine::Text>("life/txtValue");
    const auto& gauge = The<engine::Image>("life/imgGauge");

    // 9000 lies above the maximum of 2000 and is cut to it.
    panel.SetValueMax(9000, 2000);
    Settle();
    EXPECT_EQ(label.GetText(), "2,000 / 2,000");

    panel.SetValue(0);
    runtime.Step();
    // The count to 0 has run for one step by now; if it went on, the label would end at 0. The
    // gauge then stands at 500 / 2000 = 0.25.
    panel.SetValue(500, true);
    Settle();
    EXPECT_EQ(label.GetText(), "500 / 2,000");
    EXPECT_EQ(gauge.FillAmount(), 0.25f);

    panel.SetValue(0);
    panel.SetFillText(0.5f, "half");
    Settle();
    EXPECT_EQ(label.GetText(), "half");
    EXPECT_EQ(gauge.FillAmount(), 0.5f);
}

TEST_F(Panels, ImportantNoticesGoFirstButNeverInterrupt) {
    using Type = NoticeInfo::NoticeType;
    auto& panel = The<NoticePanel>("pnlNotice");
    engine::SetTimeScale(0);
    panel.PushNotice({Type::Normal, "first"});
    panel.PushNotice({Type::Normal, "last"});
    panel.PushNotice({Type::MostImpotant, "urgent"});

    // Added up, "first" still shows at 2.3 s, "urgent" at 2.5 and 5.7, "last" at 6.0, and by 8.4
    // the panel is gone. The urgent notice was pushed last, yet it overtakes "last" without
    // cutting "first" short.
    for (const auto& [wait, message] : {std::pair{2.3f, "first"}, {0.2f, "urgent"}, {3.2f, "urgent"}, {0.3f, "last"}}) {
        runtime.Run(wait);
        EXPECT_EQ(panel.label()->GetText(), message);
    }
    runtime.Run(2.4f);
    EXPECT_FALSE(panel.IsVisible());
}

TEST_F(Panels, ARewardShowsItsFirstKind) {
    auto& panel = The<RewardPanel>("pnlReward");
    panel.SetReward({.coin = 7, .vmoney = 3});
    // The 7 coins give way to vmoney, as one kind is shown at a time.
    EXPECT_EQ(panel.icon()->GetSprite().Id(), "gem");
    EXPECT_EQ(panel.caption()->GetText(), "×3");

    panel.SetReward({});
    panel.SetReward({.coin = 1});
    // An amount of 1 gets no number, and the panel is still hidden after the empty reward.
    EXPECT_EQ(panel.caption()->GetText(), "");
    EXPECT_FALSE(panel.IsVisible());
}

TEST_F(Panels, IconsFlyOnRealTimeAndParticlesOnGameTime) {
    auto& icon = The<IconMoveEffector>("flyingIcon");
    auto& comet = The<ParticleMoveEffector>("comet");
    const engine::Vec3 goal(40, 90, 0);
    int landings = 0;
    engine::SetTimeScale(0);
    icon.SetDelay(0.2f).SetFadeOut(true).Show({}, {10, 0, 0}, goal, 1, 0.2f, {&icon, [&] { ++landings; }});
    comet.Show({}, goal, 0.5f);

    runtime.Run(1.5f);
    EXPECT_EQ(landings, 0);
    // The icon lands between 1.5 and 1.7 s although game time stands still.
    runtime.Run(0.2f);
    EXPECT_EQ(landings, 1);
    EXPECT_LT(glm::distance(icon.GetObject().Position(), goal), 0.01f);
    EXPECT_EQ(icon.icon()->Alpha(), 0);
    // The delay is used up by one flight.
    EXPECT_EQ(icon.DelayTime(), 0);
    EXPECT_TRUE(comet.IsVisible());

    engine::SetTimeScale(1);
    Settle();
    EXPECT_FALSE(comet.IsVisible());
}

} // namespace
