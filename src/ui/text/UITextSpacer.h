#pragma once

#include "engine/widget/Text.h"

/// Beside a text: moves its glyphs apart by a fixed spacing, and aligns each line by its new width.
class UITextSpacer : public engine::Component, public engine::IGlyphModifier {
public:
    /// With `Wrap`, a line that the spacing makes too wide continues one font size lower.
    enum class WrapMode { Wrap, Overflow };

    void Bind(engine::Fields& fields) override;

    float TextSpacing() const { return textSpacing; }
    void SetTextSpacing(float spacing);
    WrapMode horizontalOverflow() const { return horizontalWrapMode; }
    void SetHorizontalOverflow(WrapMode mode) { horizontalWrapMode = mode; }

    void ModifyMesh(std::vector<engine::TextLayout::Glyph>& glyphs) override;

private:
    struct Line {
        /// The first glyph that is not on the line.
        size_t end;
        float width;
        bool isWraped;
    };

    Line CalcLineTextWidth(const std::vector<engine::TextLayout::Glyph>& glyphs, size_t start, float lineWidth) const;

    float textSpacing = 0;
    WrapMode horizontalWrapMode = WrapMode::Overflow;
};
