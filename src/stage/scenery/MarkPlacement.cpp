#include "stage/scenery/MarkPlacement.h"

#include "engine/tween/Ease.h"
#include "stage/scenery/DamageEffect.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>

using engine::Rect;
using engine::Vec2;

namespace marks {
namespace {

/// Kept clear beyond the clearance, in units: two pixels of the stage's picture, since each glyph is drawn at the
/// nearest pixel and its edge smoothed over one more, which brings two marks placed just apart within it.
constexpr float Spare = 0.014f;
/// How far a mark may go to find the nearest place that has room, where the edge or a cover leaves none about its blow.
constexpr float Farthest = 12;
/// Going down costs as much as going this many times as far up or to a side: below the blow is the one struck.
constexpr float BelowCost = 2;
/// Kept within the reach, in widths of a digit: each edge of the ink is drawn at the nearest pixel.
constexpr float ReachSpare = 0.15f;

Rect Grown(const Rect& rect, Vec2 by) {
    return Rect::FromCorners(rect.Min() - by, rect.Max() + by);
}

/// Whether the two share some of their area, along each axis apart: told without measuring anything.
bool Overlaps(float lowA, float highA, float lowB, float highB) {
    return std::max(lowA, lowB) < std::min(highA, highB);
}
bool Overlaps(const Rect& a, const Rect& b) {
    return Overlaps(a.x, a.Max().x, b.x, b.Max().x) && Overlaps(a.y, a.Max().y, b.y, b.Max().y);
}

/// All the places where the ink of one on show will be while one that begins now shows too. The earlier one rises more
/// slowly, so the newer one gains on it all along: the ends are where it is now and where it is at its end, as seen
/// from the newer one's start.
Rect Sweep(const Showing& mark) {
    const Vec2 now = mark.start + Risen(mark.progress), last = mark.start + Risen(1) - Risen(1 - mark.progress);
    return mark.ink.Moved(now).Union(mark.ink.Moved(last));
}

/// The point of each that lies nearest the other, of two that do not overlap.
std::pair<Vec2, Vec2> NearestPoints(const Rect& a, const Rect& b) {
    Vec2 onA, onB;
    for (int axis = 0; axis < 2; ++axis) {
        const float low = std::max(a.Min()[axis], b.Min()[axis]), high = std::min(a.Max()[axis], b.Max()[axis]);
        if (low <= high)
            onA[axis] = onB[axis] = (low + high) / 2;
        else if (a.Max()[axis] < b.Min()[axis])
            std::tie(onA[axis], onB[axis]) = std::pair(a.Max()[axis], b.Min()[axis]);
        else
            std::tie(onA[axis], onB[axis]) = std::pair(a.Min()[axis], b.Max()[axis]);
    }
    return {onA, onB};
}

} // namespace

Vec2 Risen(float progress) {
    return Vec2(DamageEffect::MoveUp) * engine::Eased(engine::Ease::OutCubic, engine::Clamp01(progress));
}

float Clearance(float digit, float otherDigit) {
    return std::min(digit, otherDigit) * GapOfDigit;
}

namespace {

/// Where a side of the picture shows the row at `y`, from the eye: the first of its rows found at or above it, and the
/// one before, bound where it crosses.
float Side(std::span<const std::array<Vec2, 2>> sides, size_t which,
           std::span<const std::array<Vec2, 2>>::iterator above, float y) {
    if (above == sides.begin() || above == sides.end())
        return (above == sides.end() ? sides.back() : sides.front())[which].x;
    const Vec2 a = (*(above - 1))[which], b = (*above)[which];
    return engine::Lerp(a.x, b.x, (y - a.y) / std::max(b.y - a.y, 1e-6f));
}

/// Whether each side of the picture rises from each of its rows to the next.
bool Rises(const View& view) {
    return std::ranges::all_of(std::array<size_t, 2>{0, 1}, [&](size_t which) {
        return std::ranges::is_sorted(view.sides, {}, [which](const auto& row) { return row[which].y; });
    });
}

/// Where a side's rows rise, the first of them above `at`, or at or above it, found by moving on from `from`: those
/// asked for one after another lie near each other.
size_t Seek(std::span<const std::array<Vec2, 2>> sides, size_t which, size_t from, float at, bool isAbove) {
    const auto below = [&](size_t row) { return isAbove ? sides[row][which].y <= at : sides[row][which].y < at; };
    size_t row = std::min(from, sides.size());
    while (row > 0 && !below(row - 1))
        --row;
    while (row < sides.size() && below(row))
        ++row;
    return row;
}

/// As `Across`. Where the sides rise, the rows between are found from where those of the last asked for were, kept in
/// `rows`: for each side, the first above the bottom, the first at or above it, and the first at or above the top.
std::pair<float, float> Sight(const View& view, float bottom, float up, bool rises, std::array<size_t, 6>& rows) {
    bottom -= view.eye.y;
    up -= view.eye.y;
    const std::span<const std::array<Vec2, 2>> sides = view.sides;
    std::array<float, 2> ends{-std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()};
    for (const size_t which : {0, 1}) {
        const auto most = [&](float x) {
            ends[which] = which == 0 ? std::max(ends[which], x) : std::min(ends[which], x);
        };
        if (rises) {
            size_t* const kept = rows.data() + 3 * which;
            kept[0] = Seek(sides, which, kept[0], bottom, true);
            kept[1] = Seek(sides, which, kept[1], bottom, false);
            kept[2] = Seek(sides, which, kept[2], up, false);
            for (size_t row = kept[0]; row < kept[2]; ++row)
                most(sides[row][which].x);
            most(Side(sides, which, sides.begin() + std::ptrdiff_t(kept[1]), bottom));
            most(Side(sides, which, sides.begin() + std::ptrdiff_t(kept[2]), up));
            continue;
        }
        for (const auto& row : sides)
            if (row[which].y > bottom && row[which].y < up)
                most(row[which].x);
        for (const float at : {bottom, up})
            most(Side(sides, which, std::ranges::find_if(sides, [&](const auto& row) { return row[which].y >= at; }),
                      at));
    }
    return std::pair(ends[0] + view.eye.x + std::max(view.drift, 0.f),
                     ends[1] + view.eye.x + std::min(view.drift, 0.f));
}

} // namespace

std::pair<float, float> Across(const View& view, float bottom, float up) {
    if (view.sides.empty())
        return {-std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()};
    std::array<size_t, 6> rows{};
    return Sight(view, bottom, up, Rises(view), rows);
}

namespace {

/// How far beyond the edges of a rectangle a place that touches it is put, so that rounding never takes it in.
constexpr float Touch = 1e-5f;
/// Of the rows that the covers leave some room on, as many as are looked at, nearest to the mark's own place first,
/// for a clear place and, where none is, for the one that comes least into the others: in a crowd, where there are
/// many and none is clear, farther ones are seldom better and would make each blow slow.
constexpr size_t MostRows = 24;
/// More than so many others near the blow make a crowd, where a clear place is rare and no farther row crosses fewer:
/// there, fewer rows are looked at for either.
constexpr size_t Crowd = 8;
constexpr size_t CrowdRows = 2;

/// A stretch of a row, from its first to its last offset.
using Stretch = std::pair<float, float>;

/// A row of places: how far up from its own place, and how far along it the ink stays in sight and within reach.
struct Row {
    float y = 0, least = 0, most = 0;
};

/// What a mark keeps clear of: the covers, which its rise may not pass under, the sweeps of the others grown by the
/// clearance kept from each, and the same sweeps as they are, which its ink crosses where it lies in them.
enum Kind : uint8_t { Covers, Sweeps, Inks, Kinds };

/// Rectangles of a kind, in order of their left sides, as the ink that is tried meets them: for each, the stretch of
/// offsets along a row over which the ink, or its rise for a cover, would overlap it across, and its sides.
struct Lane {
    std::vector<float> first, second, left, right, bottom, top;

    void Take(std::span<const Rect> rects, const Rect& ink) {
        for (std::vector<float>* each : {&first, &second, &left, &right, &bottom, &top})
            each->resize(rects.size());
        for (size_t i = 0; i < rects.size(); ++i) {
            const Rect& rect = rects[i];
            first[i] = rect.Min().x - ink.Max().x - Touch;
            second[i] = rect.Max().x - ink.Min().x + Touch;
            left[i] = rect.x;
            right[i] = rect.Max().x;
            bottom[i] = rect.y;
            top[i] = rect.Max().y;
        }
    }
};

/// A height at which a row of places may be tried, and what has been found of it, each found once.
struct Height {
    float y = 0;
    /// Whether the ink touches a sweep, a cover or the edge there, rather than only one of the others' inks.
    bool isBySweep = true;
    enum class Known : uint8_t { Not, NoRoom, Room } known = Known::Not;
    Row row;
    /// The place nearest the mark's own along the row whose rise passes under no cover, once it is known to have room.
    float uncovered = 0;
    /// Of each kind, those that the ink crosses on the row, as where their numbers start among those kept and how many.
    std::array<std::pair<uint32_t, uint32_t>, Kinds> crossed{};
    std::array<bool, Kinds> isCrossedKnown{};
    /// The place nearest the mark's own along the row that crosses no ink, if it is known and there is one.
    bool isClearOfInksKnown = false;
    std::optional<float> clearOfInks;
};

/// What a placement works in, kept from one to the next so that a blow allocates nothing.
struct Buffers {
    std::array<std::vector<Rect>, Kinds> rects;
    std::array<Lane, Kinds> lanes;
    /// The numbers of those that the ink crosses on the rows looked at, row after row: as many are in use as are
    /// counted, and the buffer only grows.
    std::vector<uint32_t> crossed;
    size_t crossedUsed = 0;
    /// The heights at which rows are tried, found apart: where the ink touches a sweep, a cover or an edge, and where
    /// it touches only one of the inks.
    std::vector<float> bySweep, byInk;
    std::vector<std::pair<float, bool>> heights;
    std::vector<Height> byCost;
    std::vector<Height*> rows;
    /// The sight of each band of rows asked for so far: most are asked for many times.
    std::vector<std::pair<int, std::optional<Stretch>>> sights;
    /// Whether the picture shows, on every row, all that the places tried for now may take: then its sides bar none.
    bool isAllInSight = false;
    /// Where the picture's sides were last looked at: any will do, and the last is near.
    std::array<size_t, 6> sightRows{};
};

/// What a mark's places are tried against.
struct Ground {
    /// Its ink at its own place above the blow, and all that the ink passes over on its rise from there.
    Rect at, risen;
    /// How long the picture shows a unit across against a unit up.
    float narrowing = 1;
    const View& view;
    Buffers& kept;
    /// Whether each side of the picture rises from each of its rows to the next.
    bool rises = false;
};

/// How far apart the two are as the picture shows them, in units across.
float SeenDistance(Vec2 apart, float narrowing) {
    return glm::length(Vec2(apart.x, apart.y / narrowing));
}

/// From the point to the nearest point of the rectangle.
Vec2 ToNearest(Vec2 from, const Rect& rect) {
    return glm::clamp(from, rect.Min(), rect.Max()) - from;
}

/// The offsets along the row at `y` that keep the ink wholly in sight all the way up. The bend shows less of the world
/// across higher up, so the sight of all the rows that its ink passes counts.
std::optional<Stretch> InSight(const Ground& ground, float y) {
    if (ground.risen.Max().y + y > ground.view.top)
        return {};
    if (ground.view.sides.empty() || ground.kept.isAllInSight)
        return Stretch(-std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity());
    // Taken for a band of rows at a time, as the least of any of them: the sight changes little from row to row.
    constexpr float Band = 0.25f;
    const int band = int(std::floor(y / Band));
    std::vector<std::pair<int, std::optional<Stretch>>>& sights = ground.kept.sights;
    if (const auto known = std::ranges::find(sights, band, [](const auto& row) { return row.first; });
        known != sights.end())
        return known->second;
    const float bottom = ground.risen.Min().y + float(band) * Band, top = ground.risen.Max().y + float(band + 1) * Band;
    const auto [left, right] = Sight(ground.view, bottom, top, ground.rises, ground.kept.sightRows);
    const float least = left - ground.at.Min().x, most = right - ground.at.Max().x;
    return sights.emplace_back(band, least > most ? std::nullopt : std::optional(Stretch(least, most))).second;
}

/// Whether the picture shows, on every one of its rows, all the places whose ink lies within `reach` of `from` across.
/// On any row, it shows no less than between the innermost of its sides.
bool AllInSight(const Ground& ground, Vec2 from, float reach) {
    float left = -std::numeric_limits<float>::infinity(), right = std::numeric_limits<float>::infinity();
    for (const auto& row : ground.view.sides) {
        left = std::max(left, row[0].x);
        right = std::min(right, row[1].x);
    }
    const float drift = ground.view.drift, eye = ground.view.eye.x;
    return left + eye + std::max(drift, 0.f) <= from.x - reach - ground.at.width &&
           right + eye + std::min(drift, 0.f) >= from.x + reach + ground.at.width;
}

/// The offsets along the row at `y` that bring the ink within `reach` of `from`.
std::optional<Stretch> InReach(const Ground& ground, Vec2 from, float reach, float y) {
    const float up = SeenDistance({0, std::max({ground.at.Min().y + y - from.y, from.y - ground.at.Max().y - y, 0.f})},
                                  ground.narrowing);
    if (up > reach)
        return {};
    const float across = std::sqrt(reach * reach - up * up);
    return Stretch(from.x - across - ground.at.Max().x, from.x + across - ground.at.Min().x);
}

/// What going so far from its own place costs.
float Cost(Vec2 offset) {
    return glm::length(Vec2(offset.x, offset.y < 0 ? offset.y * BelowCost : offset.y));
}
/// The same for a place straight above or below its own, without a root.
float Cost(float y) {
    return y < 0 ? -y * BelowCost : y;
}

/// Finds, of the kind, those that the ink, or its rise for a cover, crosses on the row, and keeps their numbers.
void Cross(const Ground& ground, Height& height, Kind kind) {
    const Lane& lane = ground.kept.lanes[kind];
    std::vector<uint32_t>& crossed = ground.kept.crossed;
    auto& [start, count] = height.crossed[kind];
    height.isCrossedKnown[kind] = true;
    const Rect& ink = kind == Covers ? ground.risen : ground.at;
    const float low = ink.y + height.y, high = low + ink.height;
    const size_t all = lane.first.size();
    size_t& used = ground.kept.crossedUsed;
    if (crossed.size() < used + all)
        crossed.resize(2 * (used + all));
    start = uint32_t(used);
    // Each is written, and kept only if it is crossed: the test decides no branch.
    uint32_t* const out = crossed.data() + start;
    const float* const bottom = lane.bottom.data();
    const float* const top = lane.top.data();
    uint32_t kept = 0;
    for (uint32_t i = 0; i < all; ++i) {
        out[kept] = i;
        kept += std::max(low, bottom[i]) < std::min(high, top[i]) ? 1 : 0;
    }
    count = kept;
    used += kept;
}

/// Of the kind, the numbers of those that the ink, or its rise for a cover, crosses on the row, in order: found once
/// for each row and kind, and asked for again and again.
std::span<const uint32_t> Crossed(const Ground& ground, Height& height, Kind kind) {
    if (!height.isCrossedKnown[kind])
        Cross(ground, height, kind);
    const auto [start, count] = height.crossed[kind];
    return {ground.kept.crossed.data() + start, count};
}

/// Along the row, the place nearest `x` whose ink lies in none of the kind, if one is given, and whose rise passes
/// under no cover.
std::optional<float> NearestFree(const Ground& ground, Height& height, float x, std::optional<Kind> kind) {
    const Row& row = height.row;
    x = std::clamp(x, row.least, row.most);
    // The covers and the others come each in order of their left sides, so the stretches that they bar come in order
    // of their starts as two runs, taken one by one from the front of either, and only so far as they may matter.
    // Both lie in one buffer, which finding either may grow: each is taken once both are known.
    Crossed(ground, height, Covers);
    if (kind)
        Crossed(ground, height, *kind);
    const std::span<const uint32_t> covers = Crossed(ground, height, Covers);
    const std::span<const uint32_t> marks = kind ? Crossed(ground, height, *kind) : std::span<const uint32_t>{};
    if (covers.empty() && marks.empty())
        return x;
    const Lane &coverLane = ground.kept.lanes[Covers], &markLane = ground.kept.lanes[kind.value_or(Covers)];
    size_t cover = 0, mark = 0;
    // The stretches barred, joined where they overlap: the free place nearest is `x`, or the nearer end of the one it
    // is in. None that starts beyond `x` holds it, nor changes the end of one that holds it if it starts beyond that.
    Stretch joined{0, 0};
    bool isJoined = false, holds = false;
    for (;;) {
        const float bound = holds ? joined.second : x;
        const bool isCover = cover < covers.size() && coverLane.first[covers[cover]] < bound;
        const bool isMark = mark < marks.size() && markLane.first[marks[mark]] < bound;
        if (!isCover && !isMark)
            break;
        const bool takesCover = isCover && (!isMark || !(markLane.first[marks[mark]] < coverLane.first[covers[cover]]));
        const uint32_t i = takesCover ? covers[cover++] : marks[mark++];
        const Lane& lane = takesCover ? coverLane : markLane;
        if (isJoined && lane.first[i] < joined.second)
            joined.second = std::max(joined.second, lane.second[i]);
        else
            joined = {lane.first[i], lane.second[i]};
        isJoined = true;
        holds = x > joined.first && x < joined.second;
        // Its end, once beyond the row, is beyond it however far it goes, and its start moves no more.
        if (holds && joined.second > row.most)
            break;
    }
    if (!holds)
        return x;
    std::optional<float> nearest;
    for (const float end : {joined.first, joined.second})
        if (end >= row.least && end <= row.most && (!nearest || std::abs(end - x) < std::abs(*nearest - x)))
            nearest = end;
    return nearest;
}

/// Along the row, the place nearest the mark's own that crosses none of the others' inks.
std::optional<float> ClearOfInks(const Ground& ground, Height& height) {
    if (!height.isClearOfInksKnown) {
        height.isClearOfInksKnown = true;
        height.clearOfInks = NearestFree(ground, height, 0, Inks);
    }
    return height.clearOfInks;
}

/// How much of the ink, at each of the places along the row, lies in those of the kind.
template <size_t Places>
std::array<float, Places> Into(const Ground& ground, Height& height, Kind kind, const std::array<float, Places>& xs) {
    const Lane& lane = ground.kept.lanes[kind];
    const Rect placed = ground.at.Moved({0, height.y});
    std::array<float, Places> lefts, rights, areas{};
    for (size_t at = 0; at < Places; ++at) {
        lefts[at] = ground.at.x + xs[at];
        rights[at] = lefts[at] + ground.at.width;
    }
    // Those that it does not cross on the row add nothing, nor those that it passes beside: each adds no less than
    // nothing to a sum that is no less than nothing.
    for (const uint32_t i : Crossed(ground, height, kind)) {
        const float tall = std::min(placed.Max().y, lane.top[i]) - std::max(placed.y, lane.bottom[i]);
        for (size_t at = 0; at < Places; ++at)
            areas[at] += std::max(std::min(rights[at], lane.right[i]) - std::max(lefts[at], lane.left[i]), 0.f) * tall;
    }
    return areas;
}

// The nearest place that keeps clear of all, if there is one, can be slid towards the mark's own place until each of
// its coordinates is either that place's or one at which it touches what bars it: a grown sweep, a cover, or the edge
// of the sight or the reach on its row. So only those rows are tried, and along each the free place nearest the mark's
// own, found from the stretches that the sweeps and covers passing the row bar.
/// The heights within `reach` of `from` at which the ink touches a cover or the edge, and, if asked, where it touches
/// one of the sweeps; and, apart, if asked too, those where it touches one of the inks; in no order.
void Heights(const Ground& ground, Vec2 from, float reach, bool withSweeps, bool withInks = false) {
    const Rect &at = ground.at, &risen = ground.risen;
    const float up = reach * ground.narrowing;
    const float lowest = from.y - up - at.Max().y, highest = from.y + up - at.Min().y;
    std::vector<float>&bySweep = ground.kept.bySweep, &byInk = ground.kept.byInk;
    bySweep.clear();
    byInk.clear();
    const auto add = [&](float y, std::vector<float>& ys) {
        if (y >= lowest && y <= highest)
            ys.push_back(y);
    };
    for (const float y : {0.f, lowest, highest, from.y - at.Center().y})
        add(y, bySweep);
    for (const Rect& cover : ground.kept.rects[Covers]) {
        add(cover.Min().y - risen.Max().y - Touch, bySweep);
        add(cover.Max().y - risen.Min().y + Touch, bySweep);
    }
    if (std::isfinite(ground.view.top))
        add(ground.view.top - risen.Max().y - Touch, bySweep);
    const auto touching = [&](Kind kind, std::vector<float>& ys) {
        for (const Rect& rect : ground.kept.rects[kind]) {
            add(rect.Min().y - at.Max().y - Touch, ys);
            add(rect.Max().y - at.Min().y + Touch, ys);
        }
    };
    if (withSweeps)
        touching(Sweeps, bySweep);
    if (withInks)
        touching(Inks, byInk);
}

/// The heights, each once, in order up, and again nearest to the mark's own place first: those above and those below,
/// each in order from it.
void ByCost(Buffers& kept) {
    std::ranges::sort(kept.bySweep);
    std::ranges::sort(kept.byInk);
    // Each with whether the ink touches a sweep, a cover or the edge there.
    std::vector<std::pair<float, bool>>& heights = kept.heights;
    heights.clear();
    const auto add = [&](float y, bool isBySweep) {
        if (!heights.empty() && heights.back().first == y)
            heights.back().second = heights.back().second || isBySweep;
        else
            heights.emplace_back(y, isBySweep);
    };
    auto sweep = kept.bySweep.begin(), ink = kept.byInk.begin();
    while (sweep != kept.bySweep.end() || ink != kept.byInk.end())
        if (ink == kept.byInk.end() || (sweep != kept.bySweep.end() && !(*ink < *sweep)))
            add(*sweep++, true);
        else
            add(*ink++, false);
    kept.byCost.clear();
    const auto above = std::ranges::lower_bound(heights, 0.f, {}, [](const auto& height) { return height.first; });
    auto up = above;
    auto down = std::make_reverse_iterator(above);
    while (up != heights.end() || down != heights.rend()) {
        const auto& [y, isBySweep] =
            down == heights.rend() || (up != heights.end() && Cost(up->first) <= Cost(down->first)) ? *up++ : *down++;
        kept.byCost.push_back({y, isBySweep});
    }
}

/// The row at the height, if the ink stays in sight and within `reach` of `from` somewhere along it and the covers
/// leave it some room there.
const Row* RowAt(const Ground& ground, Vec2 from, float reach, Height& height) {
    if (height.known == Height::Known::Not) {
        height.known = Height::Known::NoRoom;
        const auto sight = InSight(ground, height.y);
        const auto near = sight ? InReach(ground, from, reach, height.y) : std::nullopt;
        if (near && std::max(sight->first, near->first) <= std::min(sight->second, near->second)) {
            height.row = {height.y, std::max(sight->first, near->first), std::min(sight->second, near->second)};
            if (const auto x = NearestFree(ground, height, 0, std::nullopt)) {
                height.known = Height::Known::Room;
                height.uncovered = *x;
            }
        }
    }
    return height.known == Height::Known::Room ? &height.row : nullptr;
}

} // namespace

Place FreePlace(Vec2 xy, const Rect& ink, Vec2 digit, std::span<const Showing> showing, const View& view) {
    thread_local Buffers kept;
    for (std::vector<Rect>& rects : kept.rects)
        rects.clear();
    kept.crossedUsed = 0;
    kept.sights.clear();
    std::vector<Rect>&covers = kept.rects[Covers], &sweeps = kept.rects[Sweeps], &inks = kept.rects[Inks];
    const Rect at = ink.Moved(xy);
    const Ground ground{at,         at.Union(at.Moved(Risen(1))), std::clamp(view.narrowing, 0.1f, 1.f), view, kept,
                        Rises(view)};
    const Rect& risen = ground.risen;
    const float reach = std::max(ReachOfDigits - ReachSpare, 0.f) * digit.x;

    // Only the covers and marks that a place within reach of `from` can touch come in its way.
    const float within = reach;
    const auto nearTo = [&](Vec2 from) {
        const float across = within + at.width, up = within * ground.narrowing + risen.height;
        return Rect::FromCorners(from - Vec2(across, up), from + Vec2(across, up));
    };
    const auto byLeft = [](const Rect& rect) { return rect.Min().x; };
    const auto takeCovers = [&](const Rect& around) {
        covers.clear();
        for (const Rect& cover : view.covered)
            if (Overlaps(around, cover))
                covers.push_back(cover);
        std::ranges::sort(covers, {}, byLeft);
        kept.lanes[Covers].Take(covers, risen);
    };
    Vec2 from = xy;
    Rect near = nearTo(from);
    takeCovers(near);
    kept.isAllInSight = AllInSight(ground, from, within);

    // Where no ink that takes in the blow has room, the reach is measured from the nearest point that has room: the
    // point of the nearest ink that has room that lies nearest the blow. A reach from a blow beyond the edge that only
    // grazes the screen has room in a sliver at the edge, too narrow to keep any two apart.
    Heights(ground, xy, 0, false);
    if (!std::ranges::any_of(kept.bySweep, [&](float y) {
            Height height{y};
            return RowAt(ground, xy, 0, height) != nullptr;
        })) {
        takeCovers(Grown(risen, Vec2(Farthest)));
        kept.isAllInSight = false;
        std::optional<Vec2> nearest;
        float distance = std::numeric_limits<float>::infinity();
        Heights(ground, xy, Farthest, false);
        ByCost(kept);
        for (const auto& [y, isBySweep] : kept.heights) {
            Height height{y};
            const auto sight = InSight(ground, height.y);
            const auto near = sight ? InReach(ground, xy, Farthest, height.y) : std::nullopt;
            if (!near || std::max(sight->first, near->first) > std::min(sight->second, near->second))
                continue;
            height.row = {height.y, std::max(sight->first, near->first), std::min(sight->second, near->second)};
            if (const auto x = NearestFree(ground, height, xy.x - at.Center().x, std::nullopt))
                if (const float each = SeenDistance(ToNearest(xy, at.Moved({*x, height.y})), ground.narrowing);
                    each < distance)
                    std::tie(nearest, distance) = std::pair(Vec2(*x, height.y), each);
        }
        if (!nearest)
            return {xy, false};
        from = xy + ToNearest(xy, at.Moved(*nearest));
        near = nearTo(from);
        takeCovers(near);
        kept.isAllInSight = AllInSight(ground, from, within);
    }

    for (const Showing& mark : showing) {
        const Rect sweep = Sweep(mark);
        const float clear = Clearance(digit.y, mark.digit) + Spare;
        if (const Rect grown = Grown(sweep, {clear / ground.narrowing, clear}); Overlaps(grown, near)) {
            sweeps.push_back(grown);
            inks.push_back(sweep);
        }
    }
    std::ranges::sort(sweeps, {}, byLeft);
    std::ranges::sort(inks, {}, byLeft);
    kept.crossedUsed = 0;
    kept.lanes[Sweeps].Take(sweeps, at);
    kept.lanes[Inks].Take(inks, at);

    // The rows where the ink touches a sweep, a cover or the edge, and those where it touches only one of the others'
    // inks, all found at once and looked at in order of their cost. In a crowd, the places that touch an ink lie in
    // others' clearance all the same, and the rows that touch a sweep are as many as are looked at.
    const bool isCrowd = sweeps.size() > Crowd;
    Heights(ground, from, within, true, !isCrowd);
    ByCost(kept);

    // The nearest place clear of all, if there is one. A grown sweep holds all of its ink, so a row on which no place
    // is clear of the inks has none clear of the sweeps.
    std::optional<Vec2> best;
    size_t tried = 0;
    for (Height& height : kept.byCost) {
        if (!height.isBySweep || !RowAt(ground, from, within, height))
            continue;
        if (tried++ == (isCrowd ? CrowdRows : MostRows) || (best && Cost(height.y) >= Cost(*best)))
            break;
        if (!ClearOfInks(ground, height))
            continue;
        if (const auto x = NearestFree(ground, height, 0, Sweeps); x && (!best || Cost({*x, height.y}) < Cost(*best)))
            best = Vec2(*x, height.y);
    }
    if (best)
        return {xy + *best, true};

    // Else the one that crosses none of the others' inks and comes least into their clearance, the nearest of those
    // alike; or, where every one crosses some, the one that crosses the least. The rows that touch the others' inks are
    // where those lie.
    kept.rows.clear();
    for (Height& height : kept.byCost)
        if (RowAt(ground, from, within, height)) {
            if (kept.rows.size() == (isCrowd ? CrowdRows : MostRows))
                break;
            kept.rows.push_back(&height);
        }
    std::optional<std::pair<float, float>> least;
    Vec2 leastAt{0};
    for (Height* const height : kept.rows)
        if (const auto x = ClearOfInks(ground, *height))
            if (const std::pair each{Into<1>(ground, *height, Sweeps, {*x})[0], Cost({*x, height->y})};
                !least || each < *least)
                std::tie(least, leastAt) = std::pair(each, Vec2(*x, height->y));
    if (least)
        return {xy + leastAt, false};
    for (Height* const height : kept.rows) {
        // The places nearest its own, and nearest either end of the row, that the covers leave, each taken once.
        std::array<float, 3> xs{};
        size_t places = 0;
        for (const std::optional<float> x :
             {std::optional(height->uncovered), NearestFree(ground, *height, height->row.least, std::nullopt),
              NearestFree(ground, *height, height->row.most, std::nullopt)})
            if (x && std::find(xs.begin(), xs.begin() + places, *x) == xs.begin() + places)
                xs[places++] = *x;
        const std::array<float, 3> areas = Into<3>(ground, *height, Inks, xs);
        for (size_t at = 0; at < places; ++at)
            if (const std::pair each{areas[at], Cost({xs[at], height->y})}; !least || each < *least)
                std::tie(least, leastAt) = std::pair(each, Vec2(xs[at], height->y));
    }
    return {xy + leastAt, false};
}

float Gap(const Rect& a, const Rect& b) {
    // Along each axis, how far apart the two are: less than zero where they overlap.
    const Vec2 apart = glm::max(a.Min(), b.Min()) - glm::min(a.Max(), b.Max());
    if (apart.x < 0 && apart.y < 0)
        return std::max(apart.x, apart.y);
    return glm::length(glm::max(apart, Vec2(0)));
}

Closest ClosestPair(std::span<const Ink> inks, const Seen& seen) {
    const auto at = [&](Vec2 point) { return seen ? seen(point) : point; };
    // As seen, a digit's height and how much a unit of the plane grows, about the foot of each ink.
    std::vector<std::pair<float, float>> digits;
    for (const Ink& ink : inks) {
        const float digit = glm::distance(at(ink.rect.Min()), at(ink.rect.Min() + Vec2(0, ink.digit)));
        digits.emplace_back(digit, ink.digit > 0 ? digit / ink.digit : 1);
    }
    Closest closest;
    for (size_t i = 0; i < inks.size(); ++i)
        for (size_t j = i + 1; j < inks.size(); ++j) {
            const Rect &a = inks[i].rect, &b = inks[j].rect;
            float gap = Gap(a, b);
            if (gap > 0) {
                const auto [onA, onB] = NearestPoints(a, b);
                gap = glm::distance(at(onA), at(onB));
            } else {
                gap *= std::min(digits[i].second, digits[j].second);
            }
            const float digit = std::min(digits[i].first, digits[j].first);
            if (const float clearance = Clearance(digit, digit); gap - clearance < closest.Margin())
                closest = {gap, clearance, digit, true};
        }
    return closest;
}

} // namespace marks
