#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <set>
#include <vector>

namespace engine {
class Object;
}
class UIBasePopup;

/// The ways that a popup offers a player to close it: its ✕, its OK and its Cancel, its backdrop where a tap on it is
/// answered, and the one button of a popup that has none of those. The check that taps each of them and the monkey
/// agree on them here.
namespace closers {

/// Of the popup's own controls, not those of a popup inside it, the ways to close it that a tap would reach now.
std::vector<const engine::Object*> Of(const UIBasePopup& popup);
/// Where a tap reaches the control, if anywhere on the screen.
std::optional<engine::Vec2> TapPoint(const engine::Object& control);
/// The popup that the control is one of the ways to close, if any.
const UIBasePopup* Closes(const engine::Object& control);
/// Those that are on screen now.
std::set<const UIBasePopup*> OpenPopups();
/// Whether the popup is closing or closed, or has been shown again for a request that waited meanwhile.
bool IsClosing(const UIBasePopup& popup);

} // namespace closers
