/*
 * Binds the drawables' fields to their data names; the tinted version calls the base first, so
 * "order" is bound too.
 */
#include "engine/render/Drawable.h"

#include "engine/scene/Fields.h"

namespace engine {

void Drawable::Bind(Fields& fields) {
    fields.Bind("order", m_SortingOrder);
}

void TintedDrawable::Bind(Fields& fields) {
    Drawable::Bind(fields);
    fields.Bind("color", m_Color);
    fields.Bind("material", m_Material);
}

} // namespace engine
