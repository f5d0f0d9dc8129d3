#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace engine {
class Object;
}
class UIBasePopup;

/// The ways that a popup shows a player to leave it, taken from what is on the screen rather than from what the popup
/// wires: each of its own buttons that a tap would use, and its backdrop where the renderer paints it over the screen
/// behind the box (or, unpainted, where it takes the taps outside the box). Each, tapped, must close the popup, open
/// another or change what it shows. The check that taps each of them and the monkey agree on them here.
namespace closers {

struct Way {
    engine::Handle<const engine::Object> control;
    /// Where a player taps it, in screen pixels.
    engine::Vec2 point;
    bool isBackdrop = false;
};

/// Of the popup's own controls, not those of a popup inside it, those that a tap would reach now. Traces a frame.
std::vector<Way> Of(const UIBasePopup& popup);
/// The popup of which the control is a button, or a backdrop that something listens to; a backdrop that nothing
/// listens to may only hold the screen below.
const UIBasePopup* Answers(const engine::Object& control);
/// The popup that the control is the ✕, OK or Cancel of, or a backdrop that something listens to: those that the
/// monkey expects to close it at once, where another button may answer late or elsewhere.
const UIBasePopup* Closes(const engine::Object& control);
/// What the popup and those inside it show, to tell whether a tap changed it: its active objects, their texts, their
/// pictures and whether their controls take taps.
std::string Showing(const UIBasePopup& popup);
/// Those that are on screen now.
std::set<const UIBasePopup*> OpenPopups();
/// Whether the popup is closing or closed, or has been shown again for a request that waited meanwhile.
bool IsClosing(const UIBasePopup& popup);

} // namespace closers
