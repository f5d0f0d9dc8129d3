#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <string>

class CommandLine;

/// The options that every program running the game takes.
struct GameOptions {
    static constexpr const char* Help = R"(  --data-dir DIR   where saves and settings live
  --endpoint URL   fetch the server setting from this base address
  --size WxH       the size of the window
)";

    std::optional<std::string> dataDir;
    std::optional<std::string> endpoint;
    std::optional<glm::ivec2> size;

    /// Takes those that are given, and leaves the others as they are.
    void Read(CommandLine& arguments);
    /// Before each game starts.
    void ApplySettings() const;
};
