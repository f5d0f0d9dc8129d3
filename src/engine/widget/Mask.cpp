/*
 * Clips whatever is drawn between Draw and EndDraw to the object's rectangle. Draw pushes exactly
 * one clip, rounded or plain, which the single PopClip in EndDraw balances. The radius is capped
 * at half the shorter side.
 */
#include "engine/widget/Mask.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Fields.h"

namespace engine {
namespace {

constexpr int PointsPerCorner = 6;

std::array<Vec2, 4 * PointsPerCorner> RoundedOutline(const Rect& rect, float radius) {
    constexpr Vec2 corners[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    std::array<Vec2, 4 * PointsPerCorner> outline;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 centre = rect.Center() + corners[i / PointsPerCorner] * (rect.Size() / 2.0f - radius);
        // The half step keeps the points symmetrical in each quarter: 24 points lie 15 degrees
        // apart, so the first corner's six run from 7.5 to 82.5 degrees.
        const float angle = 2 * Pi * (float(i) + 0.5f) / float(outline.size());
        outline[i] = centre + Vec2(std::cos(angle), std::sin(angle)) * radius;
    }
    return outline;
}

} // namespace

REGISTER_COMPONENT(Mask);

void Mask::Bind(Fields& fields) {
    fields.Bind("radius", m_CornerRadius);
}

void Mask::Draw(DrawList& list) {
    const Rect rect = GetObject().LocalRect();
    const float radius = std::min({m_CornerRadius, rect.width / 2, rect.height / 2});
    if (radius > 0)
        list.PushClip(GetObject().WorldMatrix(), RoundedOutline(rect, radius));
    else
        list.PushClip(GetObject().WorldMatrix(), rect);
}

void Mask::EndDraw(DrawList& list) {
    list.PopClip();
}

} // namespace engine
