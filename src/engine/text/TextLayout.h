#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

class DrawList;
class Value;

/// Where text sits in its box: each axis is 0 (left, bottom), 0.5 or 1 (right, top).
struct TextAlign {
    float x = 0.5f;
    float y = 0.5f;

    /// One of topLeft, top, topRight, left, center, right, bottomLeft, bottom, bottomRight.
    static TextAlign FromData(const Value& data);
    bool operator==(const TextAlign&) const = default;
};

/// What decides where the glyphs go.
struct TextStyle {
    /// In the units of the box. A line is `TextLayout::LineHeight` times as tall.
    float size = 7;
    TextAlign align = {};
    float lineSpacing = 1;
    bool wrap = true;
    /// Leaves out the lines that do not fit the box's height; otherwise they overflow it.
    bool truncate = false;
    /// Reads the tags <b>, <i>, <size=N> and <color=#rrggbb>.
    bool rich = true;
    bool bold = false;
    bool italic = false;

    bool operator==(const TextStyle&) const = default;
};

/// How the glyphs are coloured; changing it needs no new layout.
struct TextPaint {
    Color color{1, 1, 1, 1};
    /// How far the outline reaches beyond the glyphs, in the units of the box.
    float outline = 0;
    Color outlineColor{0.2f, 0.149f, 0.122f, 1};
    /// How far a rim reaches beyond the outline, so that the text reads on grounds as dark as the outline too.
    float rim = 0;
    Color rimColor{1, 1, 1, 1};
};

/// A text broken into lines and placed in a box. It does not depend on the resolution and needs no GL.
class TextLayout {
public:
    static constexpr float LineHeight = 1.25f;

    /// One character of the text. Those of tags and line feeds have no advance.
    struct Glyph {
        char32_t character = 0;
        /// The pen: the glyph's left edge, on the baseline.
        Vec2 position{0};
        float advance = 0;
        float size = 0;
        /// From a tag; it replaces the paint's colour but not its alpha.
        std::optional<Color> color = {};
        int line = 0;
        bool bold = false;
        bool italic = false;
        bool isTag = false;
        /// False for tags, white space and truncated lines.
        bool drawn = false;
    };

    TextLayout() = default;
    TextLayout(std::string_view text, const TextStyle& style, const Rect& box);

    /// The width of the longest line when nothing wraps.
    static float PreferredWidth(std::string_view text, TextStyle style);
    /// The height of all lines in a box of this width.
    static float PreferredHeight(std::string_view text, const TextStyle& style, float width);

    /// Entry i is character i of the text, counting every character. They may be moved before drawing.
    const std::vector<Glyph>& Glyphs() const { return m_Glyphs; }
    std::vector<Glyph>& Glyphs() { return m_Glyphs; }
    /// The extent of all lines, whether they fit or not. An empty text has one line.
    Vec2 Size() const { return m_Size; }
    int LineCount() const { return m_LineCount; }
    /// How many characters (spaces, line feeds and tags too) are on lines that fit the box's height.
    int VisibleCount() const { return m_VisibleCount; }
    bool Fits() const { return m_VisibleCount == int(m_Glyphs.size()); }
    /// What the drawn glyphs cover, grown all round by an outline that reaches so far, in the units of the box. None
    /// when nothing is drawn.
    std::optional<Rect> Ink(float outline = 0) const;

    /// Adds the glyphs in the space of the list's last `Begin`, rasterised at the size they are seen at.
    void Draw(DrawList& list, const TextPaint& paint) const;

private:
    float RasterScale(float pixelsPerUnit) const;

    std::vector<Glyph> m_Glyphs;
    Vec2 m_Size{0};
    int m_LineCount = 0;
    int m_VisibleCount = 0;
    mutable float m_DrawnScale = 0;
    mutable std::int64_t m_DrawnFrame = 0;
};

} // namespace engine
