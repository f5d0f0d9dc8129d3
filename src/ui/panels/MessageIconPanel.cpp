/*
 * Writes text, icon and tint into whichever of the three elements are bound; derived panels bind
 * theirs after calling this Bind.
 */
#include "ui/panels/MessageIconPanel.h"

#include "engine/scene/Fields.h"

REGISTER_COMPONENT(MessageIconPanel);

void MessageIconPanel::Bind(engine::Fields& fields) {
    BIND_OPTIONAL(m_Label, m_Icon, m_Surface);
}

void MessageIconPanel::SetColor(engine::Color color) {
    if (m_Surface)
        m_Surface->SetTint(color);
}

void MessageIconPanel::Show(std::string message, const engine::Sprite& iconSprite) {
    if (m_Label)
        m_Label->SetText(std::move(message));
    if (m_Icon)
        m_Icon->SetSprite(iconSprite);
    // The inherited Show without arguments, called once the content is in place.
    Show();
}
