#pragma once

#include "tools/drive/Overlap.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {
class Object;
struct Pixels;
} // namespace engine

/// Tells, from the pixels of a frame, how far each text meant to be read stands out from what is painted around it:
/// the contrast of its glyphs' fill or outline, whichever stands out more, against the pixels just outside its shapes.
namespace contrast {

/// Below this ratio of relative luminances a text fades into what is behind it. It is the grade asked of large text,
/// which every text of the game is: its smallest, 5 units, is 20 pixels high on the narrowest screen.
constexpr double Least = 3;

struct Measure {
    /// The ratio that a tenth of the pixels of the glyphs' ink reach against the surround's median, from 1 to 21.
    double ratio = 1;
    /// How many pixels each side gave; too few, and there is nothing to tell.
    int inked = 0, around = 0;
};
Measure Of(const overlap::Readable& text, const engine::Pixels& frame);

/// Keeps, as "PATH fades", a text that stands out too little once it has stood in the same place at the same alpha at
/// two looks in a row: one that moves or fades in or out is on its way, and so is a blink at the bottom of its fade.
/// A text is measured the first time it stands still, and again only at another alpha, so that the frame is drawn (by
/// `paint`) only for a new text, and not at every look.
class Watch {
public:
    void Look(const std::vector<overlap::Readable>& texts, const std::function<engine::Pixels()>& paint,
              std::map<std::string, std::string>& findings);

private:
    /// The place and alpha of each text at the last look, and the path and alpha of each measured.
    std::map<const engine::Object*, std::string> m_Earlier;
    std::map<const engine::Object*, std::pair<std::string, float>> m_Measured;
    int m_LooksSinceDrawn = 1 << 20;
};

} // namespace contrast
