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
/// How far from the blow a mark may go to find room: to each side, up and down; and how far up when there is none so
/// near.
constexpr float Side = 2.4f, Above = 2.6f, Below = 0.5f, FarAbove = 4.f;
/// How far it may go when there is none so near either: anywhere in sight above the fight, inwards as well as up, which
/// a fight at an edge of the screen needs, since half of the room about its blows lies beyond that edge.
constexpr float Anywhere = 12.f;
/// Going down costs as much as going this many times as far up or to a side: below the blow is the one struck.
constexpr float BelowCost = 2;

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

// Each sweep is grown all round by the clearance kept from that mark, across by as much more as the picture shows it
// narrower, so a place is free where the ink covers none of the grown sweeps. The nearest free place, if there is one,
// can be slid towards the blow until each of its coordinates is either the blow's or one at which it touches a grown
// sweep, the edge of the sight on its row or what covers the picture; so only those are tried, nearest first, and none
// that lies under a cover at any height of its rise.
/// The same, with a mark that goes no further to a side than `side`, nor up than `above`; where none is clear, the one
/// that comes least into the others only if `orLeast`, else the blow's own.
Place FreePlaceWithin(Vec2 xy, const Rect& ink, float digit, std::span<const Showing> showing, const View& view,
                      float side, float above, bool orLeast) {
    const Rect at = ink.Moved(xy);
    const float rise = Risen(1).y;
    // How far it may go along a row, measured from the blow: near it, and wholly in sight all the way up. The bend
    // shows less of the world across higher up, so the sight of all the rows that its ink passes counts. A blow so far
    // out that no place near it is in sight goes as far in as it must.
    const auto along = [&](float y) -> std::optional<std::pair<float, float>> {
        if (!view.across)
            return std::pair(-side, side);
        if (at.Max().y + y + rise > view.top)
            return {};
        const auto [left, right] = view.across(at.Min().y + y, at.Max().y + y + rise);
        const float least = left - at.Min().x, most = right - at.Max().x;
        if (least > most)
            return {};
        if (least > side || most < -side)
            return std::pair(std::clamp(0.f, least, most), std::clamp(0.f, least, most));
        return std::pair(std::max(least, -side), std::min(most, side));
    };

    std::vector<Rect> sweeps;
    std::vector<float> xs{0}, ys{0, -Below, above};
    // Beside or beneath what covers the picture: its ink, at every height that it rises through, is hidden there.
    const Rect risen = at.Union(at.Moved(Risen(1)));
    // Only those within its reach count; the rest would only add places to try.
    const Rect reach = Rect::FromCorners(risen.Min() - Vec2(side, Below), risen.Max() + Vec2(side, above));
    std::vector<Rect> covers;
    std::ranges::copy_if(view.covered, std::back_inserter(covers),
                         [&](const Rect& cover) { return Gap(reach, cover) < 0; });
    for (const Rect& cover : covers) {
        xs.insert(xs.end(), {cover.Min().x - risen.Max().x, cover.Max().x - risen.Min().x});
        ys.insert(ys.end(), {cover.Min().y - risen.Max().y, cover.Max().y - risen.Min().y});
    }
    if (std::isfinite(view.top))
        ys.push_back(std::clamp(view.top - at.Max().y - rise, -Below, above));
    for (const Showing& mark : showing) {
        const float clear = Clearance(digit, mark.digit) + Spare;
        const Rect& sweep = sweeps.emplace_back(Grown(Sweep(mark), {clear / std::min(view.narrowing, 1.f), clear}));
        xs.insert(xs.end(), {sweep.Min().x - at.Max().x, sweep.Max().x - at.Min().x});
        ys.insert(ys.end(), {sweep.Min().y - at.Max().y, sweep.Max().y - at.Min().y});
    }
    std::erase_if(ys, [&](float y) { return y < -Below || y > above; });
    std::ranges::sort(ys);
    ys.erase(std::ranges::unique(ys).begin(), ys.end());
    std::vector<std::optional<std::pair<float, float>>> rows;
    for (const float y : ys)
        if (const auto& row = rows.emplace_back(along(y)))
            xs.insert(xs.end(), {row->first, row->second});
    // Most rows end at the same two sides.
    std::ranges::sort(xs);
    xs.erase(std::ranges::unique(xs).begin(), xs.end());

    std::vector<std::pair<float, Vec2>> offsets;
    std::vector<Rect> onRow;
    for (size_t i = 0; i < ys.size(); ++i) {
        if (!rows[i])
            continue;
        // Only the covers that the rise from this row passes lie in the way of its places.
        const Rect row = risen.Moved({0, ys[i]});
        onRow.clear();
        std::ranges::copy_if(covers, std::back_inserter(onRow),
                             [&](const Rect& cover) { return Overlaps(row.y, row.Max().y, cover.y, cover.Max().y); });
        for (const float x : xs)
            if (x >= rows[i]->first && x <= rows[i]->second && std::ranges::none_of(onRow, [&](const Rect& cover) {
                    return Overlaps(risen.Moved({x, ys[i]}), cover);
                }))
                offsets.emplace_back(glm::length(Vec2(x, ys[i] < 0 ? ys[i] * BelowCost : ys[i])), Vec2(x, ys[i]));
    }

    // How far a place comes into the sweeps, as the most it covers of any, given up once it is past `enough`. Places
    // near each other are mostly barred by the same sweep, so the one that barred the last is tried first.
    size_t barring = 0;
    const auto coverAt = [&](Vec2 offset, float enough) {
        const Rect placed = at.Moved(offset);
        float cover = 0;
        for (size_t i = 0; i < sweeps.size() && cover <= enough; ++i) {
            const size_t sweep = (barring + i) % sweeps.size();
            // Most lie wholly to a side of it.
            if (!Overlaps(placed, sweeps[sweep]))
                continue;
            if (const float part = Overlap(placed, sweeps[sweep]); part > cover) {
                cover = part;
                if (cover > enough)
                    barring = sweep;
            }
        }
        return cover;
    };
    // The nearest clear place, if there is one.
    constexpr float Clear = 1e-4f;
    const std::pair<float, Vec2>* nearest = nullptr;
    for (const auto& offset : offsets)
        if ((!nearest || offset.first < nearest->first) && coverAt(offset.second, Clear) <= Clear)
            nearest = &offset;
    if (nearest)
        return {xy + nearest->second, true};
    // Else the one that comes least into them, the nearest of those that come as little.
    Place best{xy, false};
    if (!orLeast)
        return best;
    float bestCover = std::numeric_limits<float>::infinity(), bestLength = 0;
    for (const auto& [length, offset] : offsets)
        if (const float cover = coverAt(offset, bestCover);
            cover < bestCover || (cover == bestCover && length < bestLength)) {
            std::tie(best.at, bestCover, bestLength) = std::tuple(xy + offset, cover, length);
        }
    return best;
}

} // namespace

// Where no place near the blow is clear, one further up may be, or else one further in.
Place FreePlace(Vec2 xy, const Rect& ink, float digit, std::span<const Showing> showing, const View& view) {
    const Place near = FreePlaceWithin(xy, ink, digit, showing, view, Side, Above, true);
    if (near.isClear)
        return near;
    for (const auto [side, above] : {std::pair(Side, FarAbove), std::pair(Anywhere, Anywhere)})
        if (const Place far = FreePlaceWithin(xy, ink, digit, showing, view, side, above, false); far.isClear)
            return far;
    return near;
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
