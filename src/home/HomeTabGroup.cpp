/*
 * Binds the three tab measures after the base class's own fields.
 */
#include "home/HomeTabGroup.h"

#include "engine/scene/Fields.h"

REGISTER_COMPONENT(HomeTabGroup);

void HomeTabGroup::Bind(engine::Fields& fields) {
    UITabGroup::Bind(fields);
    BIND(m_SelectWidth, m_DeselectWidth, m_IconRift);
}
