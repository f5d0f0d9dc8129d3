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

float Area(const Rect& rect) {
    return std::max(rect.width, 0.f) * std::max(rect.height, 0.f);
}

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

/// The part of the smaller of the two that the other covers.
float Overlap(const Rect& a, const Rect& b) {
    const float smaller = std::min(Area(a), Area(b));
    return smaller > 0 ? OverlapArea(a, b) / smaller : 0;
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
};

/// A place tried: how far it is from the mark's own place, and what going so far costs.
struct Offset {
    float cost = 0;
    Vec2 by{0};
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
    const auto [left, right] = ground.view.across(ground.risen.Min().y + y, ground.risen.Max().y + y);
    const float least = left - ground.at.Min().x, most = right - ground.at.Max().x;
    if (least > most)
        return {};
    return std::pair(least, most);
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

// The nearest place that keeps clear of all, if there is one, can be slid towards the mark's own place until each of
// its coordinates is either that place's or one at which it touches a grown sweep, what covers the picture, or the edge
// of the sight or the reach on its row; so only those are tried, and none that lies under a cover at any height of its
// rise.
/// The places whose ink lies within `reach` of `from`, wholly in sight and clear of the covers for all its rise, the
/// cheapest first; with `touching`, those that touch the inks of the others as they are, too, which are where the least
/// crossing of them lies when none keeps clear.
std::vector<Offset> Places(const Ground& ground, Vec2 from, float reach, bool touching = false) {
    const Rect &at = ground.at, &risen = ground.risen;
    std::vector<float> xs{0}, ys{0};
    const float up = reach * ground.narrowing;
    const float lowest = from.y - up - at.Max().y, highest = from.y + up - at.Min().y;
    ys.insert(ys.end(), {lowest, highest});
    for (const Rect& cover : ground.covers) {
        xs.insert(xs.end(), {cover.Min().x - risen.Max().x, cover.Max().x - risen.Min().x});
        ys.insert(ys.end(), {cover.Min().y - risen.Max().y, cover.Max().y - risen.Min().y});
    }
    if (std::isfinite(ground.view.top))
        ys.push_back(ground.view.top - risen.Max().y);
    const auto touch = [&](const std::vector<Rect>& sweeps) {
        for (const Rect& sweep : sweeps) {
            xs.insert(xs.end(), {sweep.Min().x - at.Max().x, sweep.Max().x - at.Min().x});
            ys.insert(ys.end(), {sweep.Min().y - at.Max().y, sweep.Max().y - at.Min().y});
        }
    };
    touch(ground.sweeps);
    if (touching)
        touch(ground.inks);
    std::erase_if(ys, [&](float y) { return y < lowest || y > highest; });
    std::ranges::sort(ys);
    ys.erase(std::ranges::unique(ys).begin(), ys.end());
    std::ranges::sort(xs);
    xs.erase(std::ranges::unique(xs).begin(), xs.end());

    std::vector<Offset> places;
    std::vector<Rect> onRow;
    for (const float y : ys) {
        const auto sight = InSight(ground, y);
        const auto near = sight ? InReach(ground, from, reach, y) : std::nullopt;
        if (!near)
            continue;
        const float least = std::max(sight->first, near->first), most = std::min(sight->second, near->second);
        if (least > most)
            continue;
        // Only the covers that the rise from this row passes lie in the way of its places.
        const Rect row = risen.Moved({0, y});
        onRow.clear();
        std::ranges::copy_if(ground.covers, std::back_inserter(onRow),
                             [&](const Rect& cover) { return Overlaps(row.y, row.Max().y, cover.y, cover.Max().y); });
        const auto tryAt = [&](float x) {
            if (std::ranges::none_of(onRow, [&](const Rect& cover) { return Overlaps(row.Moved({x, 0}), cover); }))
                places.push_back({glm::length(Vec2(x, y < 0 ? y * BelowCost : y)), Vec2(x, y)});
        };
        tryAt(least);
        for (auto x = std::ranges::upper_bound(xs, least); x != xs.end() && *x < most; ++x)
            tryAt(*x);
        tryAt(most);
    }
    std::ranges::sort(places, {}, &Offset::cost);
    return places;
}

} // namespace

Place FreePlace(Vec2 xy, const Rect& ink, Vec2 digit, std::span<const Showing> showing, const View& view) {
    const Rect at = ink.Moved(xy);
    Ground ground{at, at.Union(at.Moved(Risen(1))), std::clamp(view.narrowing, 0.1f, 1.f), view, {}, {}, {}};
    const Rect risen = ground.risen;
    const float reach = std::max(ReachOfDigits - ReachSpare, 0.f) * digit.x;
    // Only the covers within the farthest it may go count; the rest would only add places to try.
    const Rect farthest = Grown(risen, Vec2(Farthest));
    std::ranges::copy_if(view.covered, std::back_inserter(ground.covers),
                         [&](const Rect& cover) { return Gap(farthest, cover) < 0; });

    // Where the edge or a cover leaves no room about the blow, the reach is measured from the nearest point that has
    // room: as far short of the nearest ink that has room as the reach.
    Vec2 from = xy;
    float within = reach;
    std::vector<Offset> places = Places(ground, from, within);
    if (places.empty()) {
        const std::vector<Offset> far = Places(ground, xy, Farthest);
        const auto distance = [&](const Offset& place) {
            return SeenDistance(ToNearest(xy, at.Moved(place.by)), ground.narrowing);
        };
        const auto nearest = std::ranges::min_element(far, {}, distance);
        if (nearest == far.end())
            return {xy, false};
        const Vec2 toInk = ToNearest(xy, at.Moved(nearest->by));
        from = xy + toInk * std::max(1 - reach / std::max(distance(*nearest), reach), 0.f);
        // A little beyond, so that the nearest itself is among them however its distance rounds.
        within = reach * 1.001f;
        places = Places(ground, from, within);
        if (places.empty())
            return {xy + nearest->by, false};
    }

    // Only the marks within its reach come in its way.
    const float across = reach + at.width, up = reach * ground.narrowing + at.height;
    const Rect near = Rect::FromCorners(from - Vec2(across, up), from + Vec2(across, up));
    for (const Showing& mark : showing) {
        const Rect sweep = Sweep(mark);
        const float clear = Clearance(digit.y, mark.digit) + Spare;
        const Rect grown = Grown(sweep, {clear / ground.narrowing, clear});
        if (Overlaps(grown, near)) {
            ground.sweeps.push_back(grown);
            ground.inks.push_back(sweep);
        }
    }
    if (!ground.sweeps.empty())
        places = Places(ground, from, within);

    // The nearest clear place, if there is one. Places near each other are mostly barred by the same sweep, so the one
    // that barred the last is tried first.
    constexpr float Clear = 1e-4f;
    size_t barring = 0;
    const auto isClear = [&](const Offset& place) {
        const Rect placed = at.Moved(place.by);
        for (size_t i = 0; i < ground.sweeps.size(); ++i) {
            const size_t sweep = (barring + i) % ground.sweeps.size();
            if (Overlaps(placed, ground.sweeps[sweep]) && Overlap(placed, ground.sweeps[sweep]) > Clear) {
                barring = sweep;
                return false;
            }
        }
        return true;
    };
    if (const auto clear = std::ranges::find_if(places, isClear); clear != places.end())
        return {xy + clear->by, true};
    places = Places(ground, from, within, true);
    // Else the one that crosses the least of the others' inks, then comes least into their clearance, the nearest of
    // those alike.
    const auto into = [&](const Offset& place) {
        const Rect placed = at.Moved(place.by);
        float crossed = 0, cleared = 0;
        for (size_t i = 0; i < ground.sweeps.size(); ++i) {
            crossed += OverlapArea(placed, ground.inks[i]);
            cleared += OverlapArea(placed, ground.sweeps[i]);
        }
        return std::tuple(crossed, cleared, place.cost);
    };
    return {xy + std::ranges::min(places, {}, into).by, false};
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
