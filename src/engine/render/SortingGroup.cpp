/*
 * Draws a whole subtree as one item, through a queue of its own, and restores the list's opacity
 * afterwards.
 */
#include "engine/render/SortingGroup.h"

#include "engine/render/DrawList.h"
#include "engine/render/DrawQueue.h"
#include "engine/scene/Fields.h"

namespace engine {

REGISTER_COMPONENT(SortingGroup);

void SortingGroup::Bind(Fields& fields) {
    Drawable::Bind(fields);
    fields.Bind("alpha", m_Alpha);
}

void SortingGroup::Draw(DrawList& list) {
    const float outer = list.Opacity();
    // Nested groups multiply: 0.5 inside 0.5 draws at 0.25.
    list.SetOpacity(outer * m_Alpha);
    DrawQueue members(list);
    members.Collect(GetObject(), this);
    members.Draw();
    list.SetOpacity(outer);
}

} // namespace engine
