#include "launch/GameOptions.h"

#include "app/BuildSettings.h"
#include "app/CommandLine.h"

#include <sstream>

namespace {

glm::ivec2 ParseSize(const std::string& text) {
    constexpr int Smallest = 90, Largest = 8192;
    glm::ivec2 size(0);
    char cross = 0;
    std::istringstream stream(text);
    if (!(stream >> size.x >> cross >> size.y) || cross != 'x' || !stream.eof() ||
        glm::clamp(size, Smallest, Largest) != size)
        throw CommandLine::Error("--size needs a width and a height such as 720x1280, not \"" + text + "\"");
    return size;
}

} // namespace

void GameOptions::Read(CommandLine& arguments) {
    if (const auto given = arguments.Option("--data-dir"))
        dataDir = given;
    if (const auto given = arguments.Option("--endpoint"))
        endpoint = given;
    if (const auto given = arguments.Option("--size"))
        size = ParseSize(*given);
}

void GameOptions::ApplySettings() const {
    if (endpoint)
        BuildSettings::Override("endpoint", *endpoint);
}
