/*
 * Drives the world popups through the real scene: a test shows a popup with slots, candidates or
 * records, lets frames run, and then reads labels, visibility and what the callbacks received. The
 * fixture loads the masters before anything else, because the slots it builds copy a master world.
 * Rows are collected from the canvas again after the scene has settled, as a popup fills them
 * while showing.
 */
#include "app/AppText.h"
#include "app/XORandom.h"
#include "data/DBModel.h"
#include "engine/core/Time.h"
#include "engine/platform/Workers.h"
#include "engine/render/Pixels.h"
#include "rules/world/WorldModel.h"
#include "screens/world/NewWorldPopup.h"
#include "screens/world/WorldDetailPopup.h"
#include "screens/world/WorldLiberatePopup.h"
#include "screens/world/WorldListPopup.h"
#include "screens/world/WorldRecordPopup.h"
#include "stage/scenery/FireworkEffect.h"
#include "tests/screens/WorldScene.h"

#include <cstring>

namespace {

class WorldScreens : public WorldScene {
protected:
    WorldScreens() { DBModel::Instance().LoadMasters(); }

    // The one number fills both leading fields of the slot's info. The master is that of world 1
    // whatever `record.world_id` says, so even a record with an unknown world can be built here.
    static WorldSlotInfo Slot(int slotNo, DBTWorldRecord record, bool isCurrent = false) {
        return {{slotNo, slotNo}, record, *WorldModel::GetMasterWorld(1), isCurrent};
    }

    template <class Row>
    static std::vector<Row*> Rows() {
        return At("canvas").GetAllInChildren<Row>(false);
    }

    // Looks at the whole hierarchy, so a child that is switched on still counts as hidden under a
    // hidden parent. The name has to exist in the row.
    static bool Shows(const engine::Component& row, std::string_view name) {
        return row.GetObject().Find(name)->IsActiveInHierarchy();
    }
};

// The slots arrive as 2, 11, 1: they must come out sorted, with gaps filled up to ten rows and
// number 11 left out. A day is 180 of pass_time and counting starts at one, so 179 reads "1 day"
// and 180 reads "2 days".
TEST_F(WorldScreens, ListsTenSlotsInOrderAndGuardsTheWorldInPlay) {
    auto& popup = The<WorldListPopup>();
    std::vector<int> moves;
    popup.onMoveWorld = {this, [&](int slotNo) { moves.push_back(slotNo); }};
    popup.ShowWorldSlot(nullptr,
                        {Slot(2, {.world_id = 1, .seed = 123456789, .pass_time = 180}), Slot(11, {}),
                         Slot(1, {.world_id = 1, .seed = 5, .pass_time = 179}, true)},
                        {});
    Settle();

    const auto rows = Rows<WorldSlotPanel>();
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_EQ(TextOf(*rows[0], "lblPassDay"), "1 day");
    EXPECT_EQ(TextOf(*rows[1], "lblPassDay"), "2 days");
    EXPECT_EQ(TextOf(*rows[1], "lblSeed"), "ID:0001-2345-6789");
    EXPECT_EQ(TextOf(*rows[9], "lblSlotNo"), "No.10");
    EXPECT_TRUE(Shows(*rows[9], "btnNewWorld") && !Shows(*rows[9], "btnMove") && !Shows(*rows[1], "btnNewWorld"));
    // Both rows are tapped, but slot 1 is the current one, so just the 2 may reach `moves`.
    for (const WorldSlotPanel* row : {rows[0], rows[1]}) {
        Tap(*row->GetObject().Find("btnMove"));
        Settle();
    }
    EXPECT_EQ(moves, std::vector{2});
}

TEST_F(WorldScreens, ACandidateReportsTheSeedOfItsPictureAndATapAroundReportsNothing) {
    auto& popup = The<NewWorldPopup>();
    std::pair<int, int> choice;
    const auto show = [&] {
        popup.ShowNewworlds(nullptr, {*WorldModel::GetMasterWorld(2)},
                            {this, [&](int worldId, int seed) { choice = {worldId, seed}; }});
        Settle();
    };
    // A generator whose next draw is 0, the seed that would make a random world.
    XORandom::Shared().Srand(0u, 1u, 2u, 0u);
    // Draws from a copy, which leaves the shared generator where it was; the popup then meets the
    // same 0 as its first draw.
    ASSERT_EQ(XORandom(XORandom::Shared()).Range(0, NewWorldPanel::SeedLimit), 0);
    show();
    const engine::Object& row = Rows<NewWorldPanel>().at(0)->GetObject();
    // The pixels are read before the tap, while the row is still on show, and compared further
    // down with a thumbnail made anew from the reported seed.
    const engine::Pixels shown = row.Find("imgThumbnail")->Get<engine::Image>()->GetSprite().GetTexture().Read();
    Tap(*row.Find("btnDecide"));
    runtime.Run(0.2f);
    Tap(At("newWorldPopup"), {0, 140});
    Settle();

    ASSERT_EQ(choice.first, 2) << "a tap during the hide must not undo the choice";
    EXPECT_NE(choice.second, 0);
    const auto made = WorldModel::CreateThumbnail(WorldModel::GenerateWorldForThreading(2, choice.second));
    ASSERT_EQ(shown.data.size(), made.pixels.size());
    EXPECT_EQ(std::memcmp(shown.data.data(), made.pixels.data(), shown.data.size() * sizeof(shown.data[0])), 0);

    // `choice` still holds world 2 from the first round, so the 0 expected below proves that
    // closing without a choice did call back, with no world.
    show();
    Tap(At("newWorldPopup"), {0, 140});
    Settle();
    EXPECT_EQ(choice.first, 0);
}

TEST_F(WorldScreens, ThumbnailsFailSilentlyAndOutliveNoRow) {
    // Lockstep is off just while one list replaces the other a single step later. No assertion
    // stands between the two switches, so it is turned on again in any case.
    engine::workers::SetLockstep(false);
    auto& popup = The<WorldRecordPopup>();
    const WorldRecordInfo sound = Slot(0, {.world_id = 10, .seed = 7}).ToWorldRecordInfo();
    popup.ShowWorldRecord(nullptr, std::vector(WorldModel::LimitRecord, sound), {});
    runtime.Step();
    // The first list was filled up to LimitRecord, so finding two rows below shows that none of
    // the old ones lingers. World 404 has no picture and must stay at its loading panel without an
    // error; slot 0 hides its number, slot 3 shows it.
    popup.ShowWorldRecord(nullptr, {Slot(3, {.world_id = 404}).ToWorldRecordInfo(), sound}, {});
    runtime.Step();
    engine::workers::SetLockstep(true);
    Settle();

    const auto rows = Rows<WorldRecordPanel>();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_TRUE(Shows(*rows[0], "pnlLoading") && !Shows(*rows[0], "imgThumbnail") && Shows(*rows[0], "lblSlotNo"));
    EXPECT_TRUE(!Shows(*rows[1], "pnlLoading") && Shows(*rows[1], "imgThumbnail") && !Shows(*rows[1], "lblSlotNo"));
}

TEST_F(WorldScreens, TheDetailShowsTheExploredShare) {
    auto& popup = The<WorldDetailPopup>();
    // 3 of 8 areas is 37.50%. An area count of 0 must give 0.00% and not a division by zero.
    for (const auto& [count, unlocks, text] : {std::tuple{8, 3, "37.50%"}, {0, 0, "0.00%"}, {9, 9, "100.00%"}}) {
        popup.ShowWorldRecordDetail(nullptr,
                                    Slot(1, {.area_count = count, .area_unlocks = unlocks}).ToWorldRecordInfo());
        EXPECT_EQ(TextOf(popup, "pnlExplorationRate/label"), text);
    }
}

TEST_F(WorldScreens, TheLiberationWaitsOnRealTimeAndReusesItsFireworks) {
    auto& popup = The<WorldLiberatePopup>();
    // With the time scale at 0 the button must still appear between 2.9 and 3.1 seconds, while no
    // firework is launched.
    engine::SetTimeScale(0);
    popup.ShowDemo(nullptr, {"m_world_2"}, {});
    runtime.Run(2.9f);
    EXPECT_FALSE(Shows(popup, "btnDone"));
    runtime.Run(0.2f);
    EXPECT_TRUE(Shows(popup, "btnDone"));
    EXPECT_TRUE(TextOf(popup, "lblHint").ends_with(AppText::GetStr("m_world_2")));
    EXPECT_TRUE(Rows<FireworkEffect>().empty());

    engine::SetTimeScale(1);
    runtime.Run(5.9f);
    const auto fireworks = Rows<FireworkEffect>();
    // Exactly ten exist after almost six seconds, and the first of them is playing, so the effects
    // are taken in turn instead of piling up.
    ASSERT_EQ(fireworks.size(), 10u);
    EXPECT_TRUE(fireworks[0]->Get<engine::ParticleEmitter>()->IsPlaying());
}

} // namespace
