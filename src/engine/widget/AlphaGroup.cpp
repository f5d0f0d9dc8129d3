/*
 * Ties the group's two values to named fields, and looks for an existing group before adding one
 * to an object.
 */
#include "engine/widget/AlphaGroup.h"

#include "engine/scene/Fields.h"

namespace engine {

REGISTER_COMPONENT(AlphaGroup);

AlphaGroup& AlphaGroup::Of(Object& object) {
    auto* group = object.Get<AlphaGroup>();
    return group ? *group : object.Add<AlphaGroup>();
}

void AlphaGroup::Bind(Fields& fields) {
    fields.Bind("alpha", m_Alpha);
    fields.Bind("hit", m_TakesPointer);
}

} // namespace engine
