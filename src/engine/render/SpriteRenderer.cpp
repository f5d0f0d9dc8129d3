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

} // namespace engine
