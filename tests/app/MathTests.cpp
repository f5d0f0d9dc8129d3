/*
 * Checks random numbers, noise, path finding, plane geometry and file access against fixed
 * results. The tests share no objects, but within a test the order of calls matters: the generator
 * advances with its draws, the path graph is changed between searches, and the file test follows
 * one file from creation to deletion.
 */
#include "app/FileUtil.h"
#include "app/MathUtil.h"
#include "app/PathFinderAStar.h"
#include "app/PerlinNoise.h"
#include "app/XORandom.h"

#include <gtest/gtest.h>

#include <climits>

TEST(XORandom, RepeatsItsSequenceAndCopesWithExtremes) {
    XORandom rand(0);
    for (const int expected : {2, 7, 0, 7, 4}) {
        // This call sits between the draws on purpose: if an empty range used up a number, the
        // values expected from the next line would shift.
        EXPECT_EQ(rand.Range(5, 5), 5) << "draws nothing";
        EXPECT_EQ(rand.Range(0, 10), expected);
    }
    EXPECT_EQ(XORandom(0).Range(0.0f, 1.0f), 0.29753608f);
    // This state yields the one word whose magnitude does not fit an int.
    EXPECT_EQ(rand.Srand(0u, 0u, 0u, 0x80001000u).Range(INT_MIN, INT_MAX), 0);
}

TEST(PerlinNoise, MatchesItsReference) {
    EXPECT_NEAR(PerlinNoise().Noise(10.25f, 20.5f, 30.75f), 0.4562788f, 1e-7f);
    // With 4 passed to the constructor the noise repeats every 4 units along x, so 7.5 and 3.5 =
    // 7.5 - 4 must agree exactly.
    EXPECT_EQ(PerlinNoise(4).Noise(7.5f, 1.25f, 0.5f), PerlinNoise(4).Noise(3.5f, 1.25f, 0.5f));
}

TEST(PathFinder, KeepsTheFirstRouteToAPointAndRefusesBadQuestions) {
    PathGraph graph;
    for (int i = 0; i < 3; ++i)
        graph.push_back(std::make_shared<PathPoint>(i, static_cast<float>(i), 0.0f, 1.0f));
    PathPoint *a = graph[0].get(), *b = graph[1].get(), *c = graph[2].get();
    // The link is kept in a variable so that it can be closed later, which forces the search off
    // the direct route.
    const auto toll = a->AddCrossLink(c, std::make_shared<PathLink>(a, c, 100.0f));
    a->AddCrossLink(b);
    b->AddCrossLink(c);
    PathFinderAStar finder;
    finder.Prepare(graph);
    float cost = 0;
    // The direct link wins at a cost of 101 although a route over b exists, because c keeps the
    // route by which it was reached first.
    EXPECT_EQ(finder.FindPath(a, c, 3, {}, cost), (std::vector{a, c}));
    EXPECT_EQ(cost, 101);
    toll->IsClose = true;
    // With the direct link closed the route runs over b. The limit of 2 cuts it after two points,
    // so the caller gets a partial path that doesn't end at c.
    EXPECT_EQ(finder.FindPath(a, c, 2, {}, cost), (std::vector{a, b}));
    EXPECT_EQ(finder.FindPath(a, c, 3, [](auto&&...) { return 0.0f; }, cost), (std::vector{a, b, c}));
    // This point is not in the graph given to Prepare, so a search for it returns an empty path.
    PathPoint foreign(7, 0, 0, 1);
    EXPECT_TRUE(finder.FindPath(a, &foreign, 3, {}, cost).empty());
    EXPECT_TRUE(finder.FindPath(a, c, 0, {}, cost).empty());
}

TEST(MathUtil, CrossesLinesAndFindsInsides) {
    engine::Vec2 cross;
    // The result tells where the lines meet: -1 here, where they cross within both pairs of
    // points, and 1 below, where x = 2 lies beyond the end at x = 1. The crossing point is filled
    // in for the second case too.
    EXPECT_EQ(MathUtil::GetCrossPoint({0, 0}, {2, 0}, {1, -1}, {1, 1}, cross), -1);
    EXPECT_EQ(MathUtil::GetCrossPoint({0, 0}, {1, 0}, {2, -1}, {2, 1}, cross), 1);
    EXPECT_EQ(cross, engine::Vec2(2, 0));
    // The point divides the line in the ratio of the distances to its ends; it is not the foot of
    // the perpendicular, which would be x = 1. The distances are 1.414 and 9.055, so x = 10 *
    // 1.414 / 10.469 = 1.351.
    EXPECT_NEAR(MathUtil::GetPointOnLine({0, 0, 0}, {10, 0, 0}, {1, 1, 0}).x, 1.351f, 1e-3f);
    const std::array<engine::Vec2, 3> corners = {{{0, 0}, {10, 0}, {0, 10}}};
    // (6, 6) lies within the bounding box but beyond the slanted side, since 6 + 6 > 10.
    for (const auto& [point, isInside] : {std::pair(engine::Vec2(2, 2), true), {{6, 6}, false}, {{-1, 2}, false}}) {
        EXPECT_EQ(MathUtil::IsInsidePoly(point, corners), isInside);
        EXPECT_EQ(MathUtil::IsInsideTriangle(point, corners), isInside);
    }
}

TEST(FileUtil, ReadsWholeFilesAndPassesTheirErrorsOn) {
    FileUtil::WriteText("note.txt", "\xEF\xBB\xBFhello");
    EXPECT_EQ(FileUtil::ReadText("note.txt"), "hello") << "without its byte-order mark";
    FileUtil::Write("empty.sav", "");
    // An empty file reads as nullopt, while a missing one throws, as the last line shows after the
    // deletion.
    EXPECT_EQ(FileUtil::Read("empty.sav"), std::nullopt);
    EXPECT_TRUE(FileUtil::DeleteFile("empty.sav"));
    EXPECT_FALSE(FileUtil::DeleteFile("empty.sav"));
    EXPECT_FALSE(FileUtil::IsExistFile("empty.sav"));
    EXPECT_THROW(FileUtil::Read("empty.sav"), engine::FileError);
}
