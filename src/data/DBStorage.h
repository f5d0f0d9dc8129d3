#pragma once

#include <string>
#include <string_view>

struct PlayerTables;

/// What is inside the envelope of a save file: the player tables as one JSON object.
///
/// Decoding throws, and changes nothing, unless the whole text is sound and describes a game that can be played.
namespace DBStorage {

std::string EncodeDatabase(const PlayerTables& tables);
/// A table that the text lacks stays as it is.
void DecodeDatabase(std::string_view json, PlayerTables& tables);

/// A slot holds the world, its industries and its quests.
std::string EncodeSlot(const PlayerTables& tables);
/// Industries or quests that the text lacks are emptied: they belonged to the world being left.
void DecodeSlot(std::string_view json, PlayerTables& tables);

} // namespace DBStorage
