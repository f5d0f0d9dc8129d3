/*
 * Draws a sprite whole, or in part according to the fill amount. `AddShapes`, reached through
 * `Graphic::Draw`, finds the picture's rectangle and chooses a full picture, a bar or a sector.
 * Bars and sectors push a clip and then draw through `AddPicture`, so tiling and borders work in
 * all three.
 */
#include "engine/widget/Image.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Fields.h"

namespace engine {

REGISTER_COMPONENT(Image);

void Image::Bind(Fields& fields) {
    Graphic::Bind(fields);
    fields.Bind("sprite", m_Sprite);
    fields.Bind("keepAspect", m_KeepAspect);
    fields.Bind("native", m_StartsAtNativeSize);
    fields.Bind("tiled", m_IsTiled);
    fields.Bind("borderScale", m_BorderScale);
    fields.Bind("fill", m_Fill);
    fields.Bind("reverse", m_IsFillReversed);
    fields.Bind("amount", m_FillAmount);
}

void Image::OnCreated() {
    if (m_StartsAtNativeSize)
        SetNativeSize();
}

void Image::SetNativeSize() {
    if (m_Sprite)
        GetObject().SetSize(m_Sprite.Size());
}

void Image::AddShapes(DrawList& list) {
    // `PictureRect` divides by the sprite's size when it keeps the aspect, so a missing sprite
    // must be caught first.
    if (m_FillAmount <= 0 || (m_KeepAspect && !m_Sprite))
        return;
    const Rect rect = PictureRect();
    if (rect.width <= 0 || rect.height <= 0 || !list.IsVisible(rect))
        return;
    if (m_FillAmount >= 1)
        AddPicture(list, rect);
    else if (m_Fill == Fill::Radial)
        AddSector(list, rect);
    else
        AddBar(list, rect);
}

Rect Image::PictureRect() const {
    const Rect rect = GetObject().LocalRect();
    if (!m_KeepAspect)
        return rect;
    const Vec2 scale = rect.Size() / m_Sprite.Size();
    // The smaller ratio makes the picture fit both ways: a 20 by 20 sprite in a 100 by 50
    // rectangle has ratios 5 and 2.5, and becomes 50 by 50 in the centre.
    const Vec2 half = m_Sprite.Size() * std::min(scale.x, scale.y) / 2.0f;
    return Rect::FromCorners(rect.Center() - half, rect.Center() + half);
}

void Image::AddPicture(DrawList& list, const Rect& rect) const {
    if (m_IsTiled)
        list.AddTiled(m_Sprite, rect, Tint());
    else if (m_Sprite && m_Sprite.Border() != Vec4(0))
        list.AddSliced(m_Sprite, rect, Tint(), m_BorderScale);
    else
        list.AddSprite(m_Sprite, rect, Tint());
}

void Image::AddBar(DrawList& list, const Rect& rect) const {
    const int axis = m_Fill == Fill::Horizontal ? 0 : 1;
    // Measures from the left or bottom, or from the opposite side when reversed.
    const auto partOfLength = [&](float length) {
        Vec2 min = rect.Min(), max = rect.Max();
        if (m_IsFillReversed)
            min[axis] = max[axis] - length;
        else
            max[axis] = min[axis] + length;
        return Rect::FromCorners(min, max);
    };

    // A sliced bar is shortened rather than cut, so that it keeps its rounded end for as long as there is room for it.
    const float filled = rect.Size()[axis] * m_FillAmount;
    const Vec4 border = m_Sprite ? m_Sprite.Border() * m_BorderScale : Vec4(0);
    const float ends = border[axis] + border[axis + 2];
    list.PushClip(GetObject().WorldMatrix(), partOfLength(filled));
    // With ends of 20 in all and 10 filled, the picture stays 20 long and the clip shows 10 of it.
    // Without a border the full picture is drawn and cut.
    AddPicture(list, ends > 0 ? partOfLength(std::max(filled, ends)) : rect);
    list.PopClip();
}

void Image::AddSector(DrawList& list, const Rect& rect) const {
    // Clips must be convex, so the sector is drawn as up to four wedges.
    const float reach = rect.width + rect.height;
    // Zero turns points up and a quarter points right. The reach is long enough for a wedge's
    // straight outer edge to pass beyond the rectangle's corners.
    const auto rim = [&](float turns) {
        const float angle = 2 * Pi * (m_IsFillReversed ? -turns : turns);
        return rect.Center() + Vec2(std::sin(angle), std::cos(angle)) * reach;
    };
    for (int quarter = 0; float(quarter) < m_FillAmount * 4; ++quarter) {
        // An amount of 0.6 gives three wedges, ending at 0.25, 0.5 and 0.6 turns.
        const Vec2 from = rim(float(quarter) / 4), to = rim(std::min(float(quarter + 1) / 4, m_FillAmount));
        // Swapping the ends when reversed keeps the corners in the same winding order.
        const Vec2 wedge[] = {rect.Center(), m_IsFillReversed ? from : to, m_IsFillReversed ? to : from};
        list.PushClip(GetObject().WorldMatrix(), wedge);
        AddPicture(list, rect);
        list.PopClip();
    }
}

} // namespace engine
