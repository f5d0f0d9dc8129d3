#pragma once

#include "tools/finding/Finding.h"

#include <iosfwd>

class Session;

/// Touches things on the screen through the real pointer pipeline, as a player would. Points are screen pixels, y up.
namespace finger {

/// Long enough for a button's blink, after which it acts.
inline constexpr float ReactionTime = 0.2f;

/// Whether a tap on its middle would reach it and be answered.
bool CanPress(const engine::Object& element);
/// Whether its control takes taps at all: it is enabled and interactable, whatever covers or locks it for now.
bool IsUsable(const engine::Object& element);
/// The same, for a tap at that point.
bool CanPressAt(const engine::Object& element, engine::Vec2 point);
/// The same, after scrolling to it if need be, and never while a scene loads.
bool Reach(const engine::Object& element);
/// No scene is loading, and neither the object nor any view round it is locked.
bool IsReady(const engine::Object& object);
/// The first number among its texts, read past group separators: "1,250 / 4,000" shows 1250.
std::optional<double> NumberShown(const engine::Object& object);
/// Lists what is on screen: names, rectangles and texts.
void PrintTree(const engine::Object& root, std::ostream& out, int depth = 0);

/// The owner of the listener that a touch leaves on the control it tapped, until the next touch ends.
const engine::Tracked* ClickListener();

void Hold(Session& session, engine::Vec2 point, float seconds);
inline void Tap(Session& session, engine::Vec2 point) {
    Hold(session, point, 0);
}
/// Moves in `seconds`, and then stays down for `holdSeconds`.
void Drag(Session& session, engine::Vec2 from, engine::Vec2 to, float seconds, float holdSeconds = 0);
/// What a player does: waits until the control can be used, scrolling to it if need be, taps it, and lets it react.
void Press(Session& session, const std::string& name);

} // namespace finger
