#include "engine/render/Pixels.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace engine {
namespace {

// After the width and the height come packets: a count with this bit and one pixel to repeat, or a count without it
// and that many pixels.
constexpr std::uint32_t RepeatBit = 1u << 31;
constexpr std::uint32_t MaxSide = 16384;

void Write(std::string& bytes, const std::uint32_t* words, std::size_t count) {
    bytes.append(reinterpret_cast<const char*>(words), count * sizeof *words);
}

void Write(std::string& bytes, std::uint32_t word) {
    Write(bytes, &word, 1);
}

void Require(bool condition) {
    if (!condition)
        throw std::runtime_error("a baked picture is damaged");
}

void Read(std::string_view& bytes, std::uint32_t* words, std::size_t count) {
    Require(bytes.size() >= count * sizeof *words);
    std::memcpy(words, bytes.data(), count * sizeof *words);
    bytes.remove_prefix(count * sizeof *words);
}

std::uint32_t Read(std::string_view& bytes) {
    std::uint32_t word;
    Read(bytes, &word, 1);
    return word;
}

} // namespace

std::string Pixels::Encode() const {
    std::string bytes;
    Write(bytes, width);
    Write(bytes, height);
    const std::uint32_t* const end = data.data() + data.size();
    const auto startsRun = [end](const std::uint32_t* p) { return end - p >= 3 && p[0] == p[1] && p[0] == p[2]; };
    for (const std::uint32_t *first = data.data(), *last = first; first != end; first = last) {
        if (startsRun(first)) {
            while (last != end && *last == *first)
                ++last;
            Write(bytes, std::uint32_t(last - first) | RepeatBit);
            Write(bytes, *first);
        } else {
            while (last != end && !startsRun(last))
                ++last;
            Write(bytes, std::uint32_t(last - first));
            Write(bytes, first, last - first);
        }
    }
    return bytes;
}

Pixels Pixels::Decode(std::string_view& bytes) {
    const std::uint32_t width = Read(bytes);
    const std::uint32_t height = Read(bytes);
    Require(width <= MaxSide && height <= MaxSide);
    Pixels pixels{int(width), int(height)};
    for (std::size_t done = 0; done < pixels.data.size();) {
        const std::uint32_t packet = Read(bytes);
        const std::size_t count = packet & ~RepeatBit;
        Require(count <= pixels.data.size() - done);
        if (packet & RepeatBit)
            std::fill_n(&pixels.data[done], count, Read(bytes));
        else
            Read(bytes, &pixels.data[done], count);
        done += count;
    }
    return pixels;
}

} // namespace engine
