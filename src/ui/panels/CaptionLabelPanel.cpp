/*
 * Registers the panel and binds its two texts, either of which may be absent.
 */
#include "ui/panels/CaptionLabelPanel.h"

#include "engine/scene/Fields.h"

REGISTER_COMPONENT(CaptionLabelPanel);

void CaptionLabelPanel::Bind(engine::Fields& fields) {
    BIND_OPTIONAL(m_Caption, m_Label);
}
