#pragma once

#include <map>
#include <string>
#include <vector>

/// The words that the design tables can put on screen, in the language in use: for each text column ("quest.name_key")
/// the texts of all its rows, as the game fills them in; and again with unbreakable spaces, as the game shows a name
/// that must stay on one line ("quest.name_key, unbreakable").
namespace tabletexts {

struct Column {
    std::string name;
    /// One or more for each row, in the order of the rows.
    std::vector<std::string> texts;
};

/// The columns one of whose texts reads exactly so.
std::vector<const Column*> Showing(const std::string& shown);

} // namespace tabletexts
