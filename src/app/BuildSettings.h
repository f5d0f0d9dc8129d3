#pragma once

#include <string>
#include <string_view>

/// What makes this build this product, from content/settings.yaml: "packageId", "version", "endpoint" and so on.
namespace BuildSettings {

/// Throws for a name that the file does not have.
std::string Get(std::string_view name);
/// Replaces a setting for the rest of the process, as a command-line option does.
void Override(std::string_view name, std::string value);

} // namespace BuildSettings
