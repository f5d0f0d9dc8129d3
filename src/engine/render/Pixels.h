#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A picture in memory, top row first. Each pixel is the bytes red, green, blue and alpha, premultiplied.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> data;

    Pixels() = default;
    /// A transparent picture.
    Pixels(int width, int height) : width(width), height(height), data(std::size_t(width) * height) {}

    std::uint32_t& At(int x, int y) { return data[std::size_t(y) * width + x]; }
    std::uint32_t At(int x, int y) const { return data[std::size_t(y) * width + x]; }

    /// Run-length coded: flat art shrinks well, and a whole atlas page unpacks within a frame.
    std::string Encode() const;
    /// Reads one encoded picture off the front of `bytes`. Throws if it is cut short or damaged.
    static Pixels Decode(std::string_view& bytes);
};

} // namespace engine
