#pragma once

#include "engine/core/Math.h"

#include <map>
#include <optional>
#include <string>

namespace engine {
class Object;
class Text;
} // namespace engine

/// Keeps, as "PATH off the screen", a text whose ink leaves the screen while it moves and then comes back to rest where
/// it was: a shake, a bob or a jolt in place, which a look at rest does not see. Its widest extent over the motion is
/// what counts, not where it is at two looks in a row. A text that comes from or goes to where it does not show, a
/// popup that flies in or a page that slides away, is on its way and not in place, and a text in a list rolls as the
/// list does. Fight marks are watched on their own (`MarkProbe`).
namespace offscreen {

class Watch {
public:
    /// Each text that a look finds showing; then `Look`.
    void See(engine::Text& text);
    void Look(std::map<std::string, std::string>& findings);

private:
    struct Motion {
        /// Its ink at this look and the one before, with the words that it showed.
        std::optional<engine::Rect> now, last;
        std::string path, words;
        /// Where it last stood still, and all that its ink covered since it left there.
        std::optional<engine::Rect> rest, excursion;
    };
    /// Rows of a list share a path, and each is a text of its own.
    std::map<const engine::Object*, Motion> m_Texts;
};

} // namespace offscreen
