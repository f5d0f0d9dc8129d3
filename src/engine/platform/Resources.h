#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The baked content, by path: "Database/lang/game_text_en". Missing is an answer, not an error. It is looked for in
/// "../share/coinmarch" from the program, and in the folders added. Reading is safe from any thread.
namespace engine::resources {

std::optional<std::string> Read(std::string_view name);
/// The file on disk, for libraries that open it themselves.
std::optional<std::string> Locate(std::string_view name);
/// The names of all resources below a folder, sorted.
std::vector<std::string> List(std::string_view folder);

/// A folder beside the game's own baked content: "coinmarch" is that, "coinmarch-tests" holds the test scenes.
std::string SharedFolder(std::string_view name);
/// It is searched before those added earlier.
void AddFolder(std::string folder);

/// For tests: makes `Read` answer these bytes, or that the resource is missing.
void Override(std::string name, std::optional<std::string> bytes);
void ClearOverrides();

} // namespace engine::resources
