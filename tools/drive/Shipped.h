#pragma once

#include <set>
#include <string>

/// What the game's own baked scenes and templates hold, read once.
namespace shipped {

/// The classes of all popups, views and panels.
const std::set<std::string>& ViewClasses();
/// Whether the text at that path is given words of its own, by a key or a text, in its scene or in the template that
/// it was made from.
bool IsWorded(std::string_view path);

} // namespace shipped
