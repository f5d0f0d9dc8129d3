#pragma once

#include "tools/drive/Contrast.h"
#include "tools/drive/OffScreen.h"
#include "tools/drive/Overlap.h"

#include <functional>
#include <map>
#include <set>
#include <string>

namespace engine {
class Object;
struct Pixels;
class Text;
} // namespace engine
namespace tabletexts {
struct Column;
}

/// Looks over the screen again and again while a script plays, and keeps what a player would see as broken: a text
/// that overflows, is cut by a mask above it or by the edge of the screen (in a list, only while its row is wholly in
/// view), has a placeholder or an unknown character left in it, or is blank where it is meant to say something (a
/// button's only caption, or a text to which its scene gives a key or words); a picture without a sprite that is white
/// or that its scene gives one; a control that lies off the screen. A text that shows a row of a design table is tried,
/// once at rest, with the same column of every other row, so that each text a label can hold is seen where it stands;
/// its template must declare that column as its words. A text meant to be read must not have anything drawn over its
/// ink, nor the tutorial's hand anything over it (`overlap::Find`), nor fade into what is painted around it
/// (`contrast::Watch`), nor leave the screen as it moves in place (`offscreen::Watch`).
class Audit {
public:
    /// `paint` draws the present frame, for the pixels that the contrast of texts is read from.
    void Look(const std::function<engine::Pixels()>& paint);

    /// Puts each text of the column into the label in turn and adds to `findings`, as "PATH as COLUMN "WORDS"", what
    /// the audit would find wrong with it there. Leaves the last of them in the label.
    static void TryWords(engine::Text& text, const tabletexts::Column& column,
                         std::map<std::string, std::string>& findings);

    /// How many times, by any audit or `TryWords`, a wrapped text with East Asian characters was tried for one
    /// character alone on its last line.
    static int WrappedEastAsianTried();

    /// What is wrong, by the path of the object.
    const std::map<std::string, std::string>& Findings() const { return m_Findings; }
    /// The names of the popups that have been open.
    const std::set<std::string>& PopupsSeen() const { return m_PopupsSeen; }
    /// The classes of the popups, views and panels that have been on screen.
    const std::set<std::string>& ViewsSeen() const { return m_ViewsSeen; }
    /// How many times a look found a text meant to be read and tried whether anything is drawn over it.
    int TextsReadable() const { return m_Covers.TextsSeen(); }

private:
    void LookAt(const engine::Object& object);
    void TryTableRows(engine::Text& text);

    std::map<std::string, std::string> m_Findings;
    /// From the last look. Only what is still wrong at the next one counts, so that things in motion do not.
    std::map<std::string, std::string> m_Suspects, m_EarlierSuspects;
    std::set<std::string> m_PopupsSeen, m_ViewsSeen;
    /// Where the texts that show a table's row were at the last look, and those, with their sizes, already tried.
    std::map<std::string, std::string> m_TextPlaces, m_EarlierTextPlaces;
    std::set<std::string> m_TriedTexts;
    overlap::Watch m_Covers;
    contrast::Watch m_Contrast;
    offscreen::Watch m_Edges;
};
