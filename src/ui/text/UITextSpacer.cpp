/*
 * Repositions the glyphs of a finished layout, line by line. CalcLineTextWidth finds where a line
 * ends and how wide it is with the spacing; ModifyMesh then places its glyphs from the aligned
 * left edge. Each extra wrap pushes all lines after it down.
 */
#include "ui/text/UITextSpacer.h"

#include "engine/scene/Fields.h"

REGISTER_COMPONENT(UITextSpacer);

void UITextSpacer::Bind(engine::Fields& fields) {
    BIND(textSpacing, horizontalWrapMode);
}

void UITextSpacer::SetTextSpacing(float spacing) {
    auto* text = Get<engine::Text>();
    // Setting the same spacing again causes no new layout.
    if (std::exchange(textSpacing, spacing) != spacing && text)
        text->MarkLayoutDirty();
}

void UITextSpacer::ModifyMesh(std::vector<engine::TextLayout::Glyph>& glyphs) {
    const auto* text = Get<engine::Text>();
    if (!text)
        return;
    const engine::Rect rect = GetObject().LocalRect();
    float drop = 0;
    for (size_t i = 0; i < glyphs.size();) {
        // Line feeds and tags before a line stay where they are.
        if (glyphs[i].advance <= 0) {
            ++i;
            continue;
        }
        const Line line = CalcLineTextWidth(glyphs, i, rect.width);
        // In a rectangle 200 wide, a line of 120 with alignment 0.5 starts 40 from the left edge.
        float pen = rect.x + (rect.width - line.width) * text->Style().align.x;
        for (; i < line.end; ++i) {
            glyphs[i].position = {pen, glyphs[i].position.y - drop};
            if (!glyphs[i].isTag)
                pen += glyphs[i].advance + textSpacing;
        }
        if (line.isWraped)
            drop += text->FontSize();
    }
}

UITextSpacer::Line UITextSpacer::CalcLineTextWidth(const std::vector<engine::TextLayout::Glyph>& glyphs, size_t start,
                                                   float lineWidth) const {
    // The first glyph is taken whatever its width, so each call moves the caller on, even in a
    // rectangle too narrow for one glyph.
    Line line{start + 1, glyphs[start].advance, false};
    for (; line.end < glyphs.size(); ++line.end) {
        const auto& glyph = glyphs[line.end];
        if (glyph.character == U'\n' || glyph.line != glyphs[start].line)
            break;
        // Spacing counts between glyphs only: three of width 10 with spacing 2 make 10 + 12 + 12 =
        // 34.
        const float added = glyph.advance > 0 ? glyph.advance + textSpacing : 0;
        line.isWraped = horizontalWrapMode == WrapMode::Wrap && line.width + added > lineWidth;
        if (line.isWraped)
            break;
        line.width += added;
    }
    return line;
}
