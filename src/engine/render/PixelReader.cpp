/*
 * Decodes run-length packets straight from the caller's bytes, in pieces of whatever size `Read`
 * is asked for. `Read` drains the current packet and calls `StartPacket` when it is empty. The
 * state between calls is what is left of the packet and how many pixels may still follow it.
 */
#include "engine/render/PixelReader.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace engine {
namespace {

constexpr std::uint32_t MaxSide = 16384;

void Require(bool condition) {
    if (!condition)
        throw std::runtime_error("a baked picture is damaged");
}

} // namespace

PixelReader::PixelReader(std::string_view& bytes) : m_Bytes(bytes) {
    const std::uint32_t width = ReadWord();
    const std::uint32_t height = ReadWord();
    // Checked while unsigned, before the conversion to int. It also limits a picture to
    // 268,435,456 pixels.
    Require(width <= MaxSide && height <= MaxSide);
    m_Width = int(width);
    m_Height = int(height);
    m_LeftAfterPacket = std::size_t(width) * height;
}

void PixelReader::Read(std::span<std::uint32_t> pixels) {
    while (!pixels.empty()) {
        // A loop, because a packet may have a count of 0. A packet longer than `pixels` is
        // continued by the next call.
        while (m_LeftInPacket == 0)
            StartPacket();
        const auto part = pixels.first(std::min(pixels.size(), m_LeftInPacket));
        if (m_Repeats)
            std::ranges::fill(part, m_Repeated);
        else
            ReadWords(part);
        m_LeftInPacket -= part.size();
        pixels = pixels.subspan(part.size());
    }
}

void PixelReader::StartPacket() {
    const std::uint32_t packet = ReadWord();
    m_LeftInPacket = packet & ~RepeatBit;
    // Must precede the subtraction, which would otherwise wrap around. It also makes reading past
    // the last pixel throw.
    Require(m_LeftInPacket <= m_LeftAfterPacket);
    m_LeftAfterPacket -= m_LeftInPacket;
    m_Repeats = (packet & RepeatBit) != 0;
    if (m_Repeats)
        m_Repeated = ReadWord();
}

void PixelReader::ReadWords(std::span<std::uint32_t> words) {
    Require(m_Bytes.size() >= words.size_bytes());
    // Copied because the bytes need not be aligned for words.
    std::memcpy(words.data(), m_Bytes.data(), words.size_bytes());
    m_Bytes.remove_prefix(words.size_bytes());
}

std::uint32_t PixelReader::ReadWord() {
    std::uint32_t word = 0;
    ReadWords({&word, 1});
    return word;
}

} // namespace engine
