/*
 * Lays out a text once and draws it in the world from the kept layout. Layout builds it on demand
 * for both Ink and Draw, and SetText discards it when the words change.
 */
#include "engine/render/WorldText.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Fields.h"

namespace engine {

REGISTER_COMPONENT(WorldText);

void WorldText::Bind(Fields& fields) {
    TintedDrawable::Bind(fields);
    fields.Bind("text", m_Text);
    fields.Bind("size", m_Style.size);
    fields.Bind("align", m_Style.align);
    fields.Bind("bold", m_Style.bold);
    fields.Bind("outline", m_Paint.outline);
    fields.Bind("outlineColor", m_Paint.outlineColor);
    fields.Bind("rim", m_Paint.rim);
    fields.Bind("rimColor", m_Paint.rimColor);
    fields.Bind("billboard", m_Billboard);
}

void WorldText::SetText(std::string text) {
    // Setting the same text again keeps the layout, so callers may do so every frame at little
    // cost.
    if (text != m_Text)
        m_Layout.reset();
    m_Text = std::move(text);
}

std::optional<Rect> WorldText::Ink() {
    return Layout().Ink(m_Paint.outline + m_Paint.rim);
}

std::optional<Rect> WorldText::InkOf(std::string_view text, bool outlined) const {
    // Uses a layout of its own and leaves the kept one alone.
    return TextLayout(text, m_Style, Rect{}).Ink(outlined ? m_Paint.outline + m_Paint.rim : 0);
}

const TextLayout& WorldText::Layout() {
    if (!m_Layout)
        m_Layout.emplace(m_Text, m_Style, Rect{});
    return *m_Layout;
}

void WorldText::Draw(DrawList& list) {
    // Colour belongs to the paint, not the layout, so a new tint needs no new layout.
    m_Paint.color = GetColor();
    list.Begin(m_Billboard ? list.FacingCamera(GetObject()) : GetObject().WorldMatrix(), GetMaterial());
    Layout().Draw(list, m_Paint);
}

} // namespace engine
