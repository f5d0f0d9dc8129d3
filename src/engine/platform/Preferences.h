#pragma once

#include <optional>
#include <string>

/// A small key-value store in the data folder, a file for each key. Every change is written at once, whole or not at
/// all; failures are `FileError`s.
namespace engine::preferences {

std::optional<std::string> Get(const std::string& key);
void Set(const std::string& key, const std::string& value);
void Remove(const std::string& key);

} // namespace engine::preferences
