#pragma once

#include <filesystem>
#include <string>
#include <vector>

/// What is wrong with the content, one line each, naming the place.
using Findings = std::vector<std::string>;

/// Follows the references between baked content, and those from the code in the folder beside `source`.
Findings Check(const std::filesystem::path& source);
