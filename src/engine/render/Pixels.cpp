/*
 * Packs a picture into run-length packets and unpacks it through `PixelReader`. Words are written
 * as they lie in memory, in the machine's byte order.
 */
#include "engine/render/Pixels.h"

#include "engine/render/PixelReader.h"

namespace engine {
namespace {

void Write(std::string& bytes, const std::uint32_t* words, std::size_t count) {
    bytes.append(reinterpret_cast<const char*>(words), count * sizeof *words);
}

void Write(std::string& bytes, std::uint32_t word) {
    Write(bytes, &word, 1);
}

} // namespace

std::string Pixels::Encode() const {
    std::string bytes;
    Write(bytes, width);
    Write(bytes, height);
    const std::uint32_t* const end = data.data() + data.size();
    // A repeat packet costs two words, so a run of two would save nothing.
    const auto startsRun = [end](const std::uint32_t* p) { return end - p >= 3 && p[0] == p[1] && p[0] == p[2]; };
    // Four pixels A followed by B and C become a repeat of 4, A, a count of 2, B, C: five words
    // instead of six. Each turn takes at least one pixel, and an empty picture is just its two
    // sizes.
    for (const std::uint32_t *first = data.data(), *last = first; first != end; first = last) {
        if (startsRun(first)) {
            while (last != end && *last == *first)
                ++last;
            Write(bytes, std::uint32_t(last - first) | PixelReader::RepeatBit);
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
    PixelReader reader(bytes);
    // The reader has taken the sizes by now, and `Read` takes exactly this many pixels, so `bytes`
    // ends up at whatever follows the picture.
    Pixels pixels(reader.Width(), reader.Height());
    reader.Read(pixels.data);
    return pixels;
}

} // namespace engine
