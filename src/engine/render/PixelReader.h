#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace engine {

/// Unpacks what `Pixels::Encode` made a little at a time, so that a large picture need never be whole in memory.
/// Throws if the bytes are cut short or damaged.
class PixelReader {
public:
    /// After the width and the height come packets: a count with this bit and one pixel to repeat, or a count without
    /// it and that many pixels.
    static constexpr std::uint32_t RepeatBit = 1u << 31;

    /// Takes what it reads off the front of `bytes`.
    explicit PixelReader(std::string_view& bytes);

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    /// Fills `pixels` with those that come next.
    void Read(std::span<std::uint32_t> pixels);

private:
    void ReadWords(std::span<std::uint32_t> words);
    std::uint32_t ReadWord();
    void StartPacket();

    std::string_view& m_Bytes;
    int m_Width = 0;
    int m_Height = 0;
    std::size_t m_LeftAfterPacket = 0;
    std::size_t m_LeftInPacket = 0;
    bool m_Repeats = false;
    std::uint32_t m_Repeated = 0;
};

} // namespace engine
