#include "stage/scenery/MarkPlacement.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <thread>

using engine::Rect;
using engine::Vec2;

namespace {

// A number of three digits about its place above the blow, as the number's template draws one.
const Rect Ink{-0.3f, 0.43f, 0.6f, 0.24f};
constexpr Vec2 Digit{0.2f, 0.24f};
constexpr float Reach = marks::ReachOfDigits * Digit.x;
constexpr Vec2 Blow{1, 0};

/// From the blow to the nearest point of the ink at that place.
float FromBlow(Vec2 at) {
    const Rect ink = Ink.Moved(at);
    return glm::distance(Blow, glm::clamp(Blow, ink.Min(), ink.Max()));
}

/// One fresh on show at that place.
marks::Showing At(Vec2 at) {
    return {at, Ink, Digit.y, 0};
}

/// The sides of a picture that shows the plane from `left` to `right` across, on every row.
using Sides = std::array<std::array<Vec2, 2>, 2>;
constexpr Sides Between(float left, float right) {
    constexpr float Far = 100;
    return {{{Vec2(left, -Far), Vec2(right, -Far)}, {Vec2(left, Far), Vec2(right, Far)}}};
}
constexpr Sides LeftEdge = Between(Blow.x - 0.1f, 10), BeyondLeftEdge = Between(Blow.x + 2, 10),
                Column = Between(Blow.x - 0.3f, Blow.x + 0.3f);
marks::View Sight(const Sides& sides) {
    return {sides};
}

} // namespace

// Each starts by its blow, whole in sight and out from under the covers for all its rise; at its own place above the
// blow when that is free, else the nearest free place, which may not lie beyond its reach however crowded it is.
TEST(MarkPlacement, StartsWithinReachOfItsBlowInSightAndUncovered) {
    const Vec2 own = Blow;
    // A cover over its own place, and beside it a tall one that leaves room only to the right.
    const marks::View covered{.covered = {{0.6f, 0.3f, 0.8f, 0.6f}, {0.1f, -1, 0.5f, 3}}};
    std::vector<marks::Showing> crowd;
    for (int x = -3; x <= 3; ++x)
        for (int y = -7; y <= 2; ++y)
            crowd.push_back(At(own + Vec2(x * 0.35f, y * 0.2f)));
    const std::vector<marks::Showing> one{At(own)};
    const struct Case {
        const char* name;
        std::span<const marks::Showing> showing;
        marks::View view;
        bool isClear, isOwn;
    } cases[] = {
        {"alone", {}, {}, true, true},
        {"beside one at its own place", one, {}, true, false},
        {"at the left edge", {}, Sight(LeftEdge), true, false},
        {"under the top", {}, {.top = 0.9f}, true, false},
        {"under a cover", {}, covered, true, false},
        {"in a crowd", crowd, {}, false, false},
        {"in a crowd under a cover", crowd, {.covered = {{-5, 0.2f, 10, 1}}}, false, false},
    };
    for (const Case& test : cases) {
        const marks::Place place = marks::FreePlace(Blow, Ink, Digit, test.showing, test.view);
        const Rect ink = Ink.Moved(place.at), risen = ink.Union(ink.Moved(marks::Risen(1)));
        EXPECT_EQ(place.isClear, test.isClear) << test.name;
        EXPECT_EQ(place.at == own, test.isOwn) << test.name;
        EXPECT_LE(FromBlow(place.at), Reach) << test.name;
        if (!test.view.sides.empty()) {
            const auto [left, right] = marks::Across(test.view, risen.y, risen.Max().y);
            EXPECT_GE(ink.x, left) << test.name;
            EXPECT_LE(ink.Max().x, right) << test.name;
        }
        EXPECT_LE(risen.Max().y, test.view.top) << test.name;
        for (const Rect& cover : test.view.covered)
            EXPECT_GE(marks::Gap(risen, cover), 0) << test.name;
        if (place.isClear)
            for (const marks::Showing& other : test.showing)
                EXPECT_GE(marks::Gap(ink, other.ink.Moved(other.start)), marks::Clearance(Digit.y, Digit.y))
                    << test.name;
    }
}

// A blow beyond the edge of the picture, or deep under a cover, has no room within reach: its mark goes no further than
// the nearest place that has room.
TEST(MarkPlacement, GoesNoFurtherThanTheNearestRoom) {
    const struct Case {
        const char* name;
        marks::View view;
        /// How far the nearest room is from the blow.
        float room;
    } cases[] = {
        {"beyond the left edge", Sight(BeyondLeftEdge), 2},
        {"under a wide cover", {.covered = {{-5, -5, 10, 6.5f}}}, 1.5f},
    };
    for (const Case& test : cases) {
        const marks::Place place = marks::FreePlace(Blow, Ink, Digit, {}, test.view);
        EXPECT_GE(FromBlow(place.at), test.room - 0.01f) << test.name;
        EXPECT_LE(FromBlow(place.at), test.room + 0.05f) << test.name;
    }
}

// Where no place within reach keeps clear of the others, it takes the nearest one that crosses none of their inks: here
// between the two below its own place, in a column as wide as its ink.
TEST(MarkPlacement, InACrowdCrossesTheLeast) {
    const std::vector<marks::Showing> column{At(Blow), At(Blow + Vec2(0, -0.55f)), At(Blow + Vec2(0, -1.1f))};
    const marks::Place place = marks::FreePlace(Blow, Ink, Digit, column, Sight(Column));
    EXPECT_FALSE(place.isClear);
    EXPECT_NEAR(place.at.y, Blow.y - 0.275f, 0.04f);
    for (const marks::Showing& other : column)
        EXPECT_GE(marks::Gap(Ink.Moved(place.at), other.ink.Moved(other.start)), 0);
}

// A placement keeps what it works in from one to the next: the same blow among the same others takes the same place
// after others elsewhere, with other neighbours, covers and sight, as the first placement of a thread of its own.
TEST(MarkPlacement, PlacesAlikeWhateverWasPlacedBefore) {
    std::vector<marks::Showing> crowd;
    for (int x = -4; x <= 4; ++x)
        for (int y = -6; y <= 3; ++y)
            crowd.push_back(At(Blow + Vec2(x * 0.3f, y * 0.15f)));
    const std::vector<marks::Showing> one{At(Blow)},
        column{At(Blow), At(Blow + Vec2(0, -0.55f)), At(Blow + Vec2(0, -1.1f))};
    const marks::View covered{.covered = {{0.6f, 0.3f, 0.8f, 0.6f}, {0.1f, -1, 0.5f, 3}}};
    const struct Case {
        const char* name;
        std::span<const marks::Showing> showing;
        marks::View view;
    } cases[] = {
        {"alone", {}, {}},
        {"beside one", one, {}},
        {"under covers", one, covered},
        {"in a column", column, Sight(Column)},
        {"in a crowd", crowd, Sight(LeftEdge)},
    };
    for (const Case& test : cases) {
        marks::Place first;
        std::thread([&] { first = marks::FreePlace(Blow, Ink, Digit, test.showing, test.view); }).join();
        for (const Case& before : cases) {
            marks::FreePlace(Blow + Vec2(0.37f, -0.21f), Ink, Digit, before.showing, before.view);
            const marks::Place again = marks::FreePlace(Blow, Ink, Digit, test.showing, test.view);
            EXPECT_EQ(again.at, first.at) << test.name << " after " << before.name;
            EXPECT_EQ(again.isClear, first.isClear) << test.name << " after " << before.name;
        }
    }
}
