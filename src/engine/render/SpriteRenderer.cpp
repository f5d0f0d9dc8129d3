/*
 * Places a sprite in the world and draws it plain, tiled or sliced. Draw and Ink both measure from
 * the pivot with Size, so a size that has been set overrides the sprite's own in both.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Fields.h"

namespace engine {

REGISTER_COMPONENT(SpriteRenderer);

void SpriteRenderer::Bind(Fields& fields) {
    TintedDrawable::Bind(fields);
    fields.Bind("sprite", m_Sprite);
    fields.Bind("mode", m_Mode);
    fields.Bind("size", m_Size);
    fields.Bind("flipX", m_FlipX);
    fields.Bind("billboard", m_Billboard);
}

void SpriteRenderer::Draw(DrawList& list) {
    Mat4 placement = m_Billboard ? list.FacingCamera(GetObject()) : GetObject().WorldMatrix();
    // Negating the matrix's x axis mirrors the picture about its pivot, not about its middle.
    if (m_FlipX)
        placement[0] = -placement[0];
    list.Begin(placement, GetMaterial());

    const Rect rect = Rect::FromCorners(-Size() * m_Sprite.Pivot(), Size() * (1.f - m_Sprite.Pivot()));
    switch (m_Mode) {
    case Mode::Simple: return list.AddSprite(m_Sprite, rect, GetColor());
    case Mode::Tiled: return list.AddTiled(m_Sprite, rect, GetColor());
    case Mode::Sliced: return list.AddSliced(m_Sprite, rect, GetColor());
    }
}

std::optional<Rect> SpriteRenderer::Ink() const {
    if (!m_Sprite)
        return {};
    const Vec2 min = -Size() * m_Sprite.Pivot();
    const Rect visible = m_Sprite.VisiblePart();
    Vec2 from = min + visible.Min() * Size(), to = min + visible.Max() * Size();
    // Mirroring swaps the ends as well as their signs, so that from stays on the left: -1 to 0.5
    // becomes -0.5 to 1.
    if (m_FlipX)
        std::tie(from.x, to.x) = std::pair(-to.x, -from.x);
    return Rect::FromCorners(from, to);
}

} // namespace engine
