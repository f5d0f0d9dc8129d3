#pragma once

#include <set>
#include <string>

/// What the game's own baked scenes and templates hold, read once.
namespace shipped {

/// The classes of all popups, views and panels.
const std::set<std::string>& ViewClasses();
/// The paths of the texts in scenes that are given words of their own, by a key or a text.
const std::set<std::string>& WordedTexts();

} // namespace shipped
