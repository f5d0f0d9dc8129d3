#include "stage/scenery/MarkPlacement.h"

#include "engine/tween/Ease.h"
#include "stage/scenery/DamageEffect.h"

#include <algorithm>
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

float OverlapArea(const Rect& a, const Rect& b) {
    const Vec2 extent = glm::max(glm::min(a.Max(), b.Max()) - glm::max(a.Min(), b.Min()), Vec2(0));
    return extent.x * extent.y;
}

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

/// What a mark's places are tried against.
struct Ground {
    /// Its ink at its own place above the blow, and all that the ink passes over on its rise from there.
    Rect at, risen;
    /// How long the picture shows a unit across against a unit up.
    float narrowing = 1;
    const View& view;
    /// Those covers and, grown by the clearance kept from each, those sweeps of the marks on show that lie near.
    std::vector<Rect> covers, sweeps;
    /// The same sweeps, as they are, which the ink crosses where it lies in them.
    std::vector<Rect> inks;
    /// The sight of each band of rows asked for so far: most are asked for many times.
    mutable std::vector<std::pair<int, std::optional<std::pair<float, float>>>> sights;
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
std::optional<std::pair<float, float>> InSight(const Ground& ground, float y) {
    if (ground.risen.Max().y + y > ground.view.top)
        return {};
    if (!ground.view.across)
        return std::pair(-std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity());
    // Taken for a band of rows at a time, as the least of any of them: the sight changes little from row to row.
    constexpr float Band = 0.25f;
    const int band = int(std::floor(y / Band));
    if (const auto known = std::ranges::find(ground.sights, band, [](const auto& row) { return row.first; });
        known != ground.sights.end())
        return known->second;
    const auto [left, right] =
        ground.view.across(ground.risen.Min().y + float(band) * Band, ground.risen.Max().y + float(band + 1) * Band);
    const float least = left - ground.at.Min().x, most = right - ground.at.Max().x;
    return ground.sights.emplace_back(band, least > most ? std::nullopt : std::optional(std::pair(least, most))).second;
}

/// The offsets along the row at `y` that bring the ink within `reach` of `from`.
std::optional<std::pair<float, float>> InReach(const Ground& ground, Vec2 from, float reach, float y) {
    const float up = SeenDistance({0, std::max({ground.at.Min().y + y - from.y, from.y - ground.at.Max().y - y, 0.f})},
                                  ground.narrowing);
    if (up > reach)
        return {};
    const float across = std::sqrt(reach * reach - up * up);
    return std::pair(from.x - across - ground.at.Max().x, from.x + across - ground.at.Min().x);
}

/// What going so far from its own place costs.
float Cost(Vec2 offset) {
    return glm::length(Vec2(offset.x, offset.y < 0 ? offset.y * BelowCost : offset.y));
}

/// A row of places: how far up from its own place, and how far along it the ink stays in sight and within reach.
struct Row {
    float y = 0, least = 0, most = 0;
};

/// How far beyond the edges of a rectangle a place that touches it is put, so that rounding never takes it in.
constexpr float Touch = 1e-5f;

// The nearest place that keeps clear of all, if there is one, can be slid towards the mark's own place until each of
// its coordinates is either that place's or one at which it touches what bars it: a grown sweep, a cover, or the edge
// of the sight or the reach on its row. So only those rows are tried, and along each the free place nearest the mark's
// own, found from the stretches that the sweeps and covers passing the row bar.
/// The rows within `reach` of `from` at the heights where the ink touches one of `rects`, or a cover, or the edge.
std::vector<Row> Rows(const Ground& ground, Vec2 from, float reach, std::span<const std::vector<Rect>* const> rects) {
    const Rect &at = ground.at, &risen = ground.risen;
    const float up = reach * ground.narrowing;
    const float lowest = from.y - up - at.Max().y, highest = from.y + up - at.Min().y;
    std::vector<float> ys{0, lowest, highest, from.y - at.Center().y};
    for (const Rect& cover : ground.covers)
        ys.insert(ys.end(), {cover.Min().y - risen.Max().y - Touch, cover.Max().y - risen.Min().y + Touch});
    if (std::isfinite(ground.view.top))
        ys.push_back(ground.view.top - risen.Max().y - Touch);
    for (const std::vector<Rect>* each : rects)
        for (const Rect& rect : *each)
            ys.insert(ys.end(), {rect.Min().y - at.Max().y - Touch, rect.Max().y - at.Min().y + Touch});
    std::ranges::sort(ys);
    ys.erase(std::ranges::unique(ys).begin(), ys.end());
    std::vector<Row> rows;
    for (const float y : ys) {
        if (y < lowest || y > highest)
            continue;
        const auto sight = InSight(ground, y);
        const auto near = sight ? InReach(ground, from, reach, y) : std::nullopt;
        if (near && std::max(sight->first, near->first) <= std::min(sight->second, near->second))
            rows.push_back({y, std::max(sight->first, near->first), std::min(sight->second, near->second)});
    }
    return rows;
}

/// Along the row, the place nearest `x` whose ink lies in none of `rects` and whose rise passes under no cover.
std::optional<float> NearestFree(const Ground& ground, const Row& row, float x, const std::vector<Rect>* rects,
                                 std::vector<std::pair<float, float>>& barred) {
    const Rect &at = ground.at, &risen = ground.risen;
    const Rect placed = at.Moved({0, row.y}), rising = risen.Moved({0, row.y});
    barred.clear();
    // The covers and the rects come each in order of their left sides, so the stretches that they bar come in order
    // of their starts as two runs, merged without sorting.
    for (const Rect& cover : ground.covers)
        if (Overlaps(rising.y, rising.Max().y, cover.y, cover.Max().y))
            barred.emplace_back(cover.Min().x - risen.Max().x - Touch, cover.Max().x - risen.Min().x + Touch);
    const auto covered = std::ssize(barred);
    if (rects)
        for (const Rect& rect : *rects)
            if (Overlaps(placed.y, placed.Max().y, rect.y, rect.Max().y))
                barred.emplace_back(rect.Min().x - at.Max().x - Touch, rect.Max().x - at.Min().x + Touch);
    std::inplace_merge(barred.begin(), barred.begin() + covered, barred.end(),
                       [](const auto& a, const auto& b) { return a.first < b.first; });
    x = std::clamp(x, row.least, row.most);
    // The stretches barred, apart and in order: the free place nearest is `x`, or the nearer end of the one it is in.
    size_t kept = 0;
    for (const auto& span : barred)
        if (kept > 0 && span.first < barred[kept - 1].second)
            barred[kept - 1].second = std::max(barred[kept - 1].second, span.second);
        else
            barred[kept++] = span;
    barred.resize(kept);
    const auto in = std::ranges::find_if(barred, [&](const auto& span) { return x > span.first && x < span.second; });
    if (in == barred.end())
        return x;
    std::optional<float> nearest;
    for (const float end : {in->first, in->second})
        if (end >= row.least && end <= row.most && (!nearest || std::abs(end - x) < std::abs(*nearest - x)))
            nearest = end;
    return nearest;
}

/// Of the rows that the covers leave some room on, the nearest few to the mark's own place, nearest first: in a crowd,
/// where there are many and none is clear, farther ones are seldom better and would make each blow slow.
std::vector<Row> Nearest(const Ground& ground, std::vector<Row> rows, std::vector<std::pair<float, float>>& barred) {
    constexpr size_t MostRows = 24;
    std::ranges::sort(rows, {}, [](const Row& row) { return Cost({0, row.y}); });
    // Only as many are looked at as are kept.
    size_t kept = 0;
    for (size_t i = 0; i < rows.size() && kept < MostRows; ++i)
        if (NearestFree(ground, rows[i], 0, nullptr, barred))
            rows[kept++] = rows[i];
    rows.resize(kept);
    return rows;
}

} // namespace

Place FreePlace(Vec2 xy, const Rect& ink, Vec2 digit, std::span<const Showing> showing, const View& view) {
    const Rect at = ink.Moved(xy);
    Ground ground{at, at.Union(at.Moved(Risen(1))), std::clamp(view.narrowing, 0.1f, 1.f), view, {}, {}, {}, {}};
    const Rect& risen = ground.risen;
    const float reach = std::max(ReachOfDigits - ReachSpare, 0.f) * digit.x;
    std::vector<std::pair<float, float>> barred;

    // Where no ink that takes in the blow has room, the reach is measured from the nearest point that has room: the
    // point of the nearest ink that has room that lies nearest the blow. A reach from a blow beyond the edge that only
    // grazes the screen has room in a sliver at the edge, too narrow to keep any two apart.
    const Rect farthest = Grown(risen, Vec2(Farthest));
    for (const Rect& cover : view.covered)
        if (Overlaps(farthest, cover))
            ground.covers.push_back(cover);
    const auto byLeft = [](const Rect& rect) { return rect.Min().x; };
    std::ranges::sort(ground.covers, {}, byLeft);
    Vec2 from = xy;
    const float within = reach;
    const auto hasRoom = [&](Vec2 point, float distance) {
        return std::ranges::any_of(Rows(ground, point, distance, {}), [&](const Row& row) {
            return NearestFree(ground, row, 0, nullptr, barred).has_value();
        });
    };
    if (!hasRoom(xy, 0)) {
        std::optional<Vec2> nearest;
        float distance = std::numeric_limits<float>::infinity();
        for (const Row& row : Rows(ground, xy, Farthest, {}))
            if (const auto x = NearestFree(ground, row, xy.x - at.Center().x, nullptr, barred))
                if (const float each = SeenDistance(ToNearest(xy, at.Moved({*x, row.y})), ground.narrowing);
                    each < distance)
                    std::tie(nearest, distance) = std::pair(Vec2(*x, row.y), each);
        if (!nearest)
            return {xy, false};
        from = xy + ToNearest(xy, at.Moved(*nearest));
    }

    // Only the covers and marks that a place within reach can touch come in its way.
    const float across = within + at.width, up = within * ground.narrowing + risen.height;
    const Rect near = Rect::FromCorners(from - Vec2(across, up), from + Vec2(across, up));
    std::erase_if(ground.covers, [&](const Rect& cover) { return !Overlaps(near, cover); });
    for (const Showing& mark : showing) {
        const Rect sweep = Sweep(mark);
        const float clear = Clearance(digit.y, mark.digit) + Spare;
        if (const Rect grown = Grown(sweep, {clear / ground.narrowing, clear}); Overlaps(grown, near)) {
            ground.sweeps.push_back(grown);
            ground.inks.push_back(sweep);
        }
    }

    std::ranges::sort(ground.sweeps, {}, byLeft);
    std::ranges::sort(ground.inks, {}, byLeft);

    // The nearest place clear of all, if there is one.
    const std::vector<Rect>* const sweeps[] = {&ground.sweeps};
    std::vector<Row> rows = Nearest(ground, Rows(ground, from, within, sweeps), barred);
    std::optional<Vec2> best;
    for (const Row& row : rows) {
        if (best && Cost({0, row.y}) >= Cost(*best))
            break;
        if (const auto x = NearestFree(ground, row, 0, &ground.sweeps, barred);
            x && (!best || Cost({*x, row.y}) < Cost(*best)))
            best = Vec2(*x, row.y);
    }
    if (best)
        return {xy + *best, true};

    // Else the one that crosses none of the others' inks and comes least into their clearance, the nearest of those
    // alike; or, where every one crosses some, the one that crosses the least.
    const auto into = [&](Vec2 offset, const std::vector<Rect>& rects) {
        const Rect placed = at.Moved(offset);
        float area = 0;
        for (const Rect& rect : rects)
            area += OverlapArea(placed, rect);
        return area;
    };
    // The rows that touch the others' inks are where those lie.
    const std::vector<Rect>* const both[] = {&ground.sweeps, &ground.inks};
    rows = Nearest(ground, Rows(ground, from, within, both), barred);
    std::optional<std::pair<float, float>> least;
    Vec2 leastAt{0};
    for (const Row& row : rows)
        if (const auto x = NearestFree(ground, row, 0, &ground.inks, barred))
            if (const std::pair each{into({*x, row.y}, ground.sweeps), Cost({*x, row.y})}; !least || each < *least)
                std::tie(least, leastAt) = std::pair(each, Vec2(*x, row.y));
    if (least)
        return {xy + leastAt, false};
    for (const Row& row : rows)
        for (const float near : {0.f, row.least, row.most})
            if (const auto x = NearestFree(ground, row, near, nullptr, barred))
                if (const std::pair each{into({*x, row.y}, ground.inks), Cost({*x, row.y})}; !least || each < *least)
                    std::tie(least, leastAt) = std::pair(each, Vec2(*x, row.y));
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
