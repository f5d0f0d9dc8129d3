/*
 * Drives the world map with pointer events on a small hand-made world and checks what the map
 * reports back. The fixture edits a copy of the current world, puts it into WorldModel and lets
 * the map set itself up from there. A tap leads to `onSelectMap`, whose callback is kept in
 * `answer`; the test calls it to choose an action, which may open a path that ends in `pathEnd`.
 * Time stands still while such an action is open, so the tests also watch the global time scale.
 */
#include "app/AppManager.h"
#include "data/DBModel.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "home/map/MapCell.h"
#include "home/map/WorldMap.h"
#include "rules/world/WorldModel.h"
#include "tests/home/MapScene.h"
#include "tests/support/TestTables.h"

namespace {

using ActionType = WorldMap::ActionType;

/// A world of five columns, all meadow, of which cells 6, 7, 8 and 12 are unlocked.
class Map : public MapScene {
protected:
    Map() {
        FillTable("dbm_world", "world_id, area_range, start_towns, enemy_lv_max, enemy_hives\n 1,5,1,9,1\n 2,21,4,9,2");
        DBTWorld world = *worlds.currentWorld();
        world.size = 5;
        world.start_map_no = 7;
        world.towns.clear();
        world.maps.clear();
        for (int row = 0; row < 5; ++row) {
            for (int column = 0; column < 5 - row % 2; ++column) {
                // Numbers start at 1 and run row by row, and odd rows are one cell shorter: 1 to
                // 5, 6 to 9, 10 to 14, 15 to 18, 19 to 23. Cell 7 therefore touches 2 and 3 above,
                // 6 and 8 beside it, 11 and 12 below.
                const int no = static_cast<int>(world.maps.size()) + 1;
                world.maps.push_back(
                    {.no = no, .state = (no >= 6 && no <= 8) || no == 12, .area_id = 1, .matrix = {column, row}});
            }
        }
        worlds.SetCurrentWorld(std::nullopt);
        worlds.SetCurrentWorld(world);
        // Comes after the world is set, because the map is built from what WorldModel holds at
        // that moment.
        Show();

        // The answer is stored and not given, so the selection stays open until the test calls
        // `answer`.
        map.onSelectMap = {this, [this](engine::Vec3, const MapAreaInfo& area, engine::Callback<ActionType> done) {
                               selected = area.map.no;
                               answer = std::move(done);
                           }};
        // Building and scrapping share one handler. It refuses at once, so the world's roads stay
        // as they were for the next case.
        map.onEndRoadPath = map.onEndScrapPath = {this, [this](engine::Vec3, int, int to, engine::Callback<bool> done) {
                                                      pathEnd = to;
                                                      done(false);
                                                  }};
    }

    void Show() {
        map.SetViewport({0, 0, 1, 0.6f});
        map.SetupMaps(*worlds.GetWorldFullInfo(), 0);
        runtime.Step();
    }

    // Worked out anew at each call, since dragging moves the cells on the screen.
    engine::Vec2 PointOf(int no) const { return map.Camera().WorldToScreen(map.FindCell(no)->GetObject().Position()); }

    void Tap(int no) {
        map.OnPointerDown({.position = PointOf(no)});
        map.OnPointerUp({.position = PointOf(no)});
    }

    void Drag(engine::Vec2 from, engine::Vec2 to) {
        map.OnPointerDown({.position = from});
        map.OnDrag({.position = to});
        map.OnPointerUp({.position = to});
    }

    std::vector<int> Cursors() const {
        std::vector<int> numbers;
        for (const MapCell* cell : map.Cells()) {
            if (cell->IsCursor())
                numbers.push_back(cell->MapNo());
        }
        return numbers;
    }

    WorldModel& worlds = WorldModel::Instance();
    WorldMap& map = *engine::scenes::FindComponent<WorldMap>();
    int selected = 0, pathEnd = 0;
    engine::Callback<ActionType> answer;
};

} // namespace

TEST_F(Map, LaysOutCellsAndTheirRoadsPointAtTheNeighbours) {
    const engine::Object& cell = map.FindCell(7)->GetObject();
    EXPECT_LT(glm::distance(cell.LocalPosition(), engine::Vec3(-0.64f, 0, 0.8325f)), 1e-4f);
    EXPECT_LT(glm::length(map.PlayerSymbolPosition()), 1e-4f);

    const std::pair<const char*, int> roads[] = {{"roadRightTop", 3},    {"roadLeftTop", 2},      {"roadLeft", 6},
                                                 {"roadLeftBottom", 11}, {"roadRightBottom", 12}, {"roadRight", 8}};
    for (const auto& [name, neighbor] : roads) {
        // A fresh copy for each neighbour, so that it carries no link from an earlier round.
        DBTMap record = *worlds.GetMap(7);
        record.SetRoadLink(neighbor, 5);
        map.ChangeMapState(record);
        map.SetBuildRoad(7, 404);
        const engine::Object& road = *cell.Find(name);
        EXPECT_TRUE(road.IsActive()) << name;
        // The point 0.64 along the road's own x axis has to fall on the neighbour's centre, which
        // checks place and direction together.
        EXPECT_LT(glm::distance(road.LocalToWorld({0.64f, 0, 0}), map.FindCell(neighbor)->GetObject().Position()),
                  0.01f);
    }
}

TEST_F(Map, OnlyATapOnAClearCellSelects) {
    ASSERT_TRUE(map.FindCell(15)->IsFogCell());
    Tap(15);
    // Pressing on one clear cell and releasing on another is a drag, so neither is selected.
    Drag(PointOf(7), PointOf(8));
    EXPECT_EQ(selected, 0);
    EXPECT_EQ(engine::TimeScale(), 1);

    Tap(2);
    // Cell 2 still waits for its answer, so this tap is ignored and `selected` stays 2.
    Tap(7);
    EXPECT_EQ(selected, 2);
    EXPECT_EQ(engine::TimeScale(), 0);
    answer(ActionType::None);
    // The first answer has closed the action. A second one must neither open a path nor stop time
    // again.
    answer(ActionType::Road);
    EXPECT_EQ(engine::TimeScale(), 1);
    EXPECT_TRUE(Cursors().empty());
}

TEST_F(Map, APathEndsOnlyOnAFittingNeighbour) {
    worlds.AddRoad(7, 8);
    const struct {
        ActionType mode;
        int tapped, end;
    } cases[] = {{ActionType::Road, 12, 12}, {ActionType::Road, 8, 0},      {ActionType::Road, 2, 0},
                 {ActionType::Road, 7, 0},   {ActionType::ScrapRoad, 8, 8}, {ActionType::ScrapRoad, 6, 0}};
    // A road from 7 may end on an unlocked neighbour without a road to it, which leaves 6 and 12;
    // 8 is already joined and 2 is locked. Scrapping is the reverse and leaves 8. The starting
    // cell carries a cursor too, but tapping it ends the path with no report, so `pathEnd` stays
    // 0.
    for (const auto& [mode, tapped, end] : cases) {
        pathEnd = 0;
        Tap(7);
        answer(mode);
        EXPECT_EQ(Cursors(), mode == ActionType::Road ? std::vector({6, 7, 12}) : std::vector({7, 8}));
        Tap(tapped);
        EXPECT_EQ(pathEnd, end) << tapped;
        EXPECT_EQ(engine::TimeScale(), 1);
        EXPECT_TRUE(Cursors().empty());
    }
}

TEST_F(Map, TimeStandsExactlyWhileAnActionOrAPauseIsOpen) {
    Tap(7);
    AppManager::PauseTimeScale();
    // The action is over but the pause is still held, so time must not run before the resume.
    answer(ActionType::Build);
    EXPECT_EQ(engine::TimeScale(), 0);
    AppManager::ResumeTimeScale();
    EXPECT_EQ(engine::TimeScale(), 1);

    Tap(7);
    answer(ActionType::Road);
    // Hiding the map in the middle of a path has to give the path up, or time would stay at 0 with
    // nothing left to tap.
    map.SetIsVisible(false);
    EXPECT_EQ(engine::TimeScale(), 1);
    EXPECT_EQ(map.pathType(), ActionType::None);
    EXPECT_TRUE(Cursors().empty());
}

TEST_F(Map, TheBubbleLeavesWithItsBoss) {
    DBTMap record = *worlds.GetMap(7);
    for (const int bossId : {302, 0}) {
        record.boss_id = bossId;
        map.SetBossPop(record);
        EXPECT_EQ(map.FindCell(7)->GetObject().Find("m_PopBossFukidasi")->IsActive(), bossId != 0);
    }
}

TEST_F(Map, EveryBubbleRestsAtItsScaleWhetherItStoodAtTheStartOrPoppedIn) {
    DBTWorld world = *worlds.currentWorld();
    // `maps` is indexed from 0 and numbers count from 1. This boss is there before the map is set
    // up, while the one on cell 8 pops in afterwards.
    world.maps[7 - 1].boss_id = 302;
    worlds.SetCurrentWorld(std::nullopt);
    worlds.SetCurrentWorld(world);
    Show();
    DBTMap popped = *worlds.GetMap(8);
    popped.boss_id = 302;
    map.SetBossPop(popped);
    map.PopMaterial(*worlds.GetMap(6), {DBModel::Instance().dbMMaterialCache().Records().front(), 1});
    DBTMap reshown = *worlds.GetMap(12);
    reshown.boss_id = 302;
    map.SetBossPop(reshown);
    // Applies the same record again right after the pop began, so the bubble must still reach its
    // full scale.
    map.ChangeMapState(reshown);
    // Sixty frames, to let the pops come to rest before the scales are compared exactly.
    Wait(1);

    const struct {
        int no;
        const char* bubble;
        engine::Vec3 rest;
    } bubbles[] = {{7, "m_PopBossFukidasi", MapCell::PopBossFukidasiScaleDef},
                   {8, "m_PopBossFukidasi", MapCell::PopBossFukidasiScaleDef},
                   {12, "m_PopBossFukidasi", MapCell::PopBossFukidasiScaleDef},
                   {6, "m_PopFukidasi", MapCell::PopFukidasiScaleDef}};
    for (const auto& [no, name, rest] : bubbles) {
        const engine::Object& bubble = *map.FindCell(no)->GetObject().Find(name);
        EXPECT_TRUE(bubble.IsActive()) << no;
        EXPECT_EQ(bubble.LocalScale(), rest) << no;
    }
}

TEST_F(Map, EveryCellOfALargeWorldCanBeDraggedIntoViewAndFewAreActive) {
    for (const int seed : {1, 2, 3}) {
        worlds.MakeWorld(2, seed);
        Show();
        // Taken once, before the first drag, as the fixed point to which each cell is then pulled.
        const engine::Vec2 middle = PointOf(map.CurrentMapNo());
        for (const MapCell* cell : map.Cells()) {
            // The pointer moves from the middle by the cell's offset, reversed. With the middle at
            // (300, 400) and the cell at (500, 400) it goes to (100, 400), 200 to the left. Twelve
            // drags at most keep the loop finite when a cell cannot get within 1 of the middle;
            // the check below accepts 200.
            for (int drags = 0; drags < 12 && glm::distance(middle, PointOf(cell->MapNo())) > 1; ++drags)
                Drag(middle, 2.0f * middle - PointOf(cell->MapNo()));
            ASSERT_LT(glm::distance(middle, PointOf(cell->MapNo())), 200) << seed << " " << cell->MapNo();
        }
        // Counted after the last cell was pulled into view, so cells passed on the way must have
        // been switched off again.
        EXPECT_LT(std::ranges::count_if(map.Cells(), &MapCell::IsActiveAndEnabled), 130);
    }
}
