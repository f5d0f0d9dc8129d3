#pragma once

#include "engine/core/Event.h"
#include "engine/text/TextLayout.h"
#include "engine/widget/Fit.h"
#include "engine/widget/Graphic.h"

namespace engine {

/// A component beside a `Text` that moves its glyphs after they have been laid out.
class IGlyphModifier {
public:
    virtual void ModifyMesh(std::vector<TextLayout::Glyph>& glyphs) = 0;

protected:
    ~IGlyphModifier() = default;
};

/// Text in its object's rectangle, laid out anew only when the text, its style or the rectangle has changed.
class Text : public Graphic {
public:
    Text() { SetTakesPointer(false); }
    void Bind(Fields& fields) override;

    const std::string& GetText() const { return m_Text; }
    virtual void SetText(std::string text);

    const TextStyle& Style() const { return m_Style; }
    void SetStyle(const TextStyle& style);
    float FontSize() const { return m_Style.size; }
    void SetFontSize(float size);
    void SetOutlineColor(Color color) { m_OutlineColor = color; }
    Fit GetFit() const { return m_Fit; }

    /// At the full font size: the width without wrapping, and the height at the present width.
    float PreferredWidth() const;
    float PreferredHeight() const;

    /// The glyphs as they are drawn, in the object's own space.
    const TextLayout& GetLayout();
    /// Whether the text, shrunk as far as it may be, is too wide for its rectangle or has too many lines for it.
    bool Overflows() { return Overflows(GetLayout()); }
    /// Has the glyphs laid out again.
    void MarkLayoutDirty();

    /// The text, its style or its rectangle has changed.
    Event<> onLayoutDirty;

protected:
    void OnCreated() override;
    void OnRectChanged() override { MarkLayoutDirty(); }
    void AddShapes(DrawList& list) override;

private:
    bool Overflows(const TextLayout& layout) const;
    void FitRect();

    std::string m_Text;
    TextStyle m_Style;
    float m_Outline = 0;
    Color m_OutlineColor = TextPaint().outlineColor;
    /// The least font size to which an overflowing text shrinks; it does not shrink when 0.
    float m_ShrinkTo = 0;
    Fit m_Fit = Fit::None;

    TextLayout m_Layout;
    bool m_IsLayoutDirty = true;
};

} // namespace engine
