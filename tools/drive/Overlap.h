#pragma once

#include "engine/core/Math.h"

#include <map>
#include <string>
#include <vector>

namespace engine {
class Object;
class Text;
} // namespace engine

/// Tells, from the order in which the renderer paints the present frame, what is drawn over what a player must see: a
/// text meant to be read whose glyphs' ink a shape crosses, drawn over it or under it, that it is not meant to lie on
/// (what holds all of its ink, its button's body, its own icon for a count), or whose glyphs an icon of its row comes
/// within two pixels of; and the tutorial's hand with anything over it. A shape counts only where it is not
/// transparent, and one under a text only where nothing opaque drawn between them hides it. Only what is on top is
/// meant to be read: what lies under a popup's backdrop, the popup's frame under its own contents, is not.
namespace overlap {

/// The part of each drawn glyph that ink always covers, from the pen up to about the height of a capital, in the
/// text's own space.
std::vector<engine::Rect> GlyphInks(engine::Text& text);
/// The same on the screen.
std::vector<engine::Rect> GlyphInksOnScreen(engine::Text& text);

/// A text meant to be read, as the frame paints it.
struct Readable {
    const engine::Object* object = nullptr;
    /// Its glyphs' ink on the screen, less what a mask hides, and what all its shapes cover.
    std::vector<engine::Rect> inks;
    engine::Rect shown;
    /// The greatest alpha of its shapes.
    float alpha = 0;
    /// What, drawn after it, crosses its ink first, an overlay that is laid over the screen on purpose too.
    const engine::Object* overlaid = nullptr;
    /// The ink of those of its glyphs that no mask cuts: of a line scrolling into its window, too little may show of
    /// some to be read.
    std::vector<engine::Rect> whole;
};

struct Look {
    /// What is covered now, by path: "crossed by PATH at X Y ...", "crossed from under by", or "touched by the icon",
    /// for a text, "under PATH at X Y ..." for the hand.
    std::map<std::string, std::string> faults;
    /// How many texts meant to be read it looked at.
    int texts = 0;
    /// Those texts.
    std::vector<Readable> readable;
};
Look Find();

/// Keeps, as "PATH drawn over", what `Find` sees covered at two of its looks in a row. It looks at every other frame
/// that it is asked to: tracing a frame costs as much as drawing one.
class Watch {
public:
    /// Whether it traced the frame this time.
    bool Look(std::map<std::string, std::string>& findings);
    int TextsSeen() const { return m_Texts; }
    /// The texts meant to be read at the last frame that it traced.
    const std::vector<Readable>& Readable() const { return m_Readable; }

private:
    int m_Asked = 0, m_Texts = 0;
    std::map<std::string, std::string> m_Earlier;
    std::vector<overlap::Readable> m_Readable;
};

} // namespace overlap
