#pragma once

#include <set>
#include <string>

/// What the game's own baked scenes and templates hold, read once.
namespace shipped {

/// The classes of all popups, views and panels.
const std::set<std::string>& ViewClasses();
/// Whether an object of theirs is called so.
bool IsNamed(std::string_view name);
/// Those that the scenes hold, one object for every showing; the others are made from a template when needed.
const std::set<std::string>& SceneViewClasses();
/// Whether its scene, or the template that it was made from, gives the text at that path words of its own (a key or a
/// text), or the picture a sprite.
bool IsGiven(std::string_view path);

} // namespace shipped
