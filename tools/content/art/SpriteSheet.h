#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <filesystem>
#include <string>
#include <vector>

/// What one `<symbol>` says about its sprite. Lengths are in viewBox units.
struct SpriteSource {
    std::string name;
    std::string atlas;
    glm::vec2 size;
    /// From the bottom left corner.
    glm::vec2 pivot;
    /// Left, top, right, bottom.
    glm::vec4 border;
    float pixelsPerUnit;
    /// The size it is rasterised at.
    glm::ivec2 texels;
};

/// One file of art, ready to rasterise.
struct SpriteSheet {
    /// The longest side of a sprite, in texels.
    static constexpr int MaxSide = 2044;

    /// Reads every sheet under `folder`. Throws at the first fault, naming its file and line.
    static std::vector<SpriteSheet> LoadAll(const std::filesystem::path& folder);
    /// The id in `document` of the element that draws a sprite from the top left corner, a unit to a texel.
    static std::string ElementId(std::size_t sprite) { return "sprite--" + std::to_string(sprite); }

    std::filesystem::path file;
    /// The file itself and those whose styles and shapes it can use.
    std::vector<std::filesystem::path> inputs;
    /// A self-contained SVG document; the sprites depend on nothing else.
    std::string document;
    std::vector<SpriteSource> sprites;
};
