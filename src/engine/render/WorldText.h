#pragma once

#include "engine/render/Drawable.h"
#include "engine/text/TextLayout.h"

namespace engine {

/// Text in the world, aligned about its object. It never wraps.
class WorldText : public TintedDrawable {
public:
    void Bind(Fields& fields) override;
    void Draw(DrawList& list) override;

    const std::string& Text() const { return m_Text; }
    void SetText(std::string text);
    /// What its glyphs and their outline and rim cover in its object's space; none when it shows nothing.
    std::optional<Rect> Ink();
    /// What the glyphs of that text, with their outline and rim or without, would cover in its style.
    std::optional<Rect> InkOf(std::string_view text, bool outlined = false) const;
    const TextStyle& Style() const { return m_Style; }

private:
    const TextLayout& Layout();

    std::string m_Text;
    TextStyle m_Style{.size = 0.25f, .wrap = false};
    TextPaint m_Paint;
    bool m_Billboard = false;
    /// Made when it is first drawn.
    std::optional<TextLayout> m_Layout;
};

} // namespace engine
