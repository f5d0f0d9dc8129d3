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
    /// One or more for each row, each once.
    std::vector<std::string> texts;
    /// The keys of the texts, of a column whose spaces are as they are.
    std::vector<std::string> keys;
};

/// The column of that name, if a table has texts in it.
const Column* Named(const std::string& name);
/// The columns one of whose texts reads exactly so, or, for a text shown by its key, those that hold the key.
std::vector<const Column*> Showing(const std::string& shown, const std::string& key);

} // namespace tabletexts
