/*
 * Draws a graphic's shapes with its matrix and material unless its tint is fully transparent, and
 * tests the pointer against its rectangle.
 */
#include "engine/widget/Graphic.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Fields.h"

namespace engine {

REGISTER_COMPONENT(Graphic);

void Graphic::Bind(Fields& fields) {
    fields.Bind("color", m_Tint);
    fields.Bind("material", m_Material);
    fields.Bind("hit", m_TakesPointer);
    fields.Bind("hitMargin", m_HitMargin);
}

void Graphic::Draw(DrawList& list) {
    if (m_Tint.a <= 0)
        return;
    list.Begin(GetObject().WorldMatrix(), m_Material);
    AddShapes(list);
}

// The tint plays no part, so a transparent graphic can still be hit.
bool Graphic::IsHit(Vec2 point) const {
    const Rect rect = GetObject().LocalRect();
    return m_TakesPointer && Rect::FromCorners(rect.Min() - m_HitMargin, rect.Max() + m_HitMargin).Contains(point);
}

} // namespace engine
