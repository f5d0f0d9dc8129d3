#pragma once

#include <array>
#include <cstdint>
#include <vector>

/// A small square picture of a world, two pixels to a cell, meant to be shown unfiltered.
struct WorldThumbnail {
    /// Red, green, blue, alpha.
    using Pixel = std::array<uint8_t, 4>;

    static constexpr Pixel ColorOuter = {0, 0, 0, 0};
    static constexpr Pixel ColorGround = {153, 133, 123, 255};
    static constexpr Pixel ColorTown = {255, 0, 0, 255};
    static constexpr int MapOuter = 2;

    /// Pixels on a side.
    int size = 0;
    /// Row by row, from the top.
    std::vector<Pixel> pixels;
};
