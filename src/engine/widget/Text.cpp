/*
 * Lays out a string on demand and draws it. Changes to the text, style or rectangle go through
 * MarkLayoutDirty, which fits the rectangle and tells listeners but leaves the glyphs alone.
 * GetLayout rebuilds them at the next request, shrinking the font if allowed, and AddShapes draws
 * from that stored result.
 */
#include "engine/widget/Text.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Fields.h"

namespace engine {
namespace {

/// Coarse, so that shrunken texts share the glyphs of a few sizes.
constexpr float ShrinkStep = 0.5f;
constexpr float OverflowTolerance = 0.5f;

} // namespace

REGISTER_COMPONENT(Text);

void Text::Bind(Fields& fields) {
    Graphic::Bind(fields);
    fields.Bind("text", m_Text);
    fields.Bind("fontSize", m_Style.size);
    fields.Bind("align", m_Style.align);
    fields.Bind("lineSpacing", m_Style.lineSpacing);
    fields.Bind("wrap", m_Style.wrap);
    fields.Bind("truncate", m_Style.truncate);
    fields.Bind("rich", m_Style.rich);
    fields.Bind("bold", m_Style.bold);
    fields.Bind("italic", m_Style.italic);
    fields.Bind("outline", m_Outline);
    fields.Bind("outlineColor", m_OutlineColor);
    fields.Bind("shrink", m_ShrinkTo);
    fields.Bind("fit", m_Fit);
}

void Text::OnCreated() {
    FitRect();
}

void Text::SetText(std::string text) {
    if (text == m_Text)
        return;
    m_Text = std::move(text);
    MarkLayoutDirty();
}

void Text::SetStyle(const TextStyle& style) {
    if (std::exchange(m_Style, style) != style)
        MarkLayoutDirty();
}

void Text::SetFontSize(float size) {
    TextStyle style = m_Style;
    style.size = size;
    SetStyle(style);
}

float Text::PreferredWidth() const {
    return TextLayout::PreferredWidth(m_Text, m_Style);
}

float Text::PreferredHeight() const {
    return TextLayout::PreferredHeight(m_Text, m_Style, GetObject().Size().x);
}

void Text::MarkLayoutDirty() {
    m_IsLayoutDirty = true;
    // Fitting precedes the event, so that listeners find the new size. A resize here marks the
    // layout again, so one change may raise the event more than once.
    FitRect();
    onLayoutDirty.Raise();
}

void Text::FitRect() {
    // Resizing comes back here through OnRectChanged, which must then find nothing left to do.
    constexpr float Exact = 0.01f;
    Object& object = GetObject();
    // Width goes first, because the preferred height depends on it.
    for (const int axis : {0, 1}) {
        if (!FitsAxis(m_Fit, axis))
            continue;
        Vec2 size = object.Size();
        size[axis] = axis == 0 ? PreferredWidth() : PreferredHeight();
        if (std::abs(size[axis] - object.Size()[axis]) > Exact)
            object.SetSize(size);
    }
}

const TextLayout& Text::GetLayout() {
    if (!std::exchange(m_IsLayoutDirty, false))
        return m_Layout;

    TextStyle style = m_Style;
    m_Layout = {m_Text, style, GetObject().LocalRect()};
    // The last step stops at the limit itself: from 10 with a limit of 8.2, the sizes tried are
    // 9.5, 9, 8.5 and 8.2.
    while (m_ShrinkTo > 0 && style.size > m_ShrinkTo && Overflows(m_Layout)) {
        style.size = std::max(style.size - ShrinkStep, m_ShrinkTo);
        m_Layout = {m_Text, style, GetObject().LocalRect()};
    }
    // Runs once for each fresh layout, after the shrinking, so its changes do not pile up on
    // glyphs already moved.
    if (auto* modifier = Get<IGlyphModifier>())
        modifier->ModifyMesh(m_Layout.Glyphs());
    return m_Layout;
}

bool Text::Overflows(const TextLayout& layout) const {
    const Vec2 room = GetObject().Size() + OverflowTolerance;
    // A single line taller than the rectangle counts as fitting unless the text is truncated.
    const bool heightMatters = layout.LineCount() > 1 || m_Style.truncate;
    return layout.Size().x > room.x || (heightMatters && layout.Size().y > room.y);
}

void Text::AddShapes(DrawList& list) {
    if (m_Text.empty())
        return;
    const TextLayout& layout = GetLayout();
    const Rect rect = GetObject().LocalRect();
    // Text can reach outside its rectangle, so the visibility test is widened: a layout 30 too
    // wide at font size 12 adds 42 on the left and right, and 12 above and below.
    const Vec2 spill = glm::max(layout.Size() - rect.Size(), 0.0f) + m_Style.size;
    if (list.IsVisible(Rect::FromCorners(rect.Min() - spill, rect.Max() + spill)))
        layout.Draw(list, {Tint(), m_Outline, m_OutlineColor});
}

} // namespace engine
