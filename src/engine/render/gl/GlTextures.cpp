/*
 * Uploads texture data to GL on first use and keeps it in a map until it is dropped. Bind finds or
 * makes the entry, sends pixels and marks the data as up to date; ReleaseUnused, meant to run once
 * a frame, compares the times that Bind noted. The byte total must change together with the
 * entries, since the eviction loop relies on it.
 */
#include "engine/render/gl/GlTextures.h"

#include "engine/core/Time.h"
#include "engine/platform/Resources.h"
#include "engine/render/PixelReader.h"
#include "engine/render/TextureData.h"

#include <GLES3/gl3.h>

namespace engine {
namespace {

constexpr double KeepSeconds = 10;
/// Enough for the town and a road together, so that the way back from a run loads nothing.
constexpr std::size_t KeepBytes = 56 << 20;
constexpr int BandRows = 32;

void Upload(const Texture::Data& data, const Pixels& pixels) {
    if (data.layers > 0)
        glTexImage3D(GL_TEXTURE_2D_ARRAY, 0, GL_RGBA8, data.width, data.height, data.layers, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, pixels.data.data());
    else
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pixels.width, pixels.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     pixels.data.data());
}

/// Unpacking a whole page first would take as much fresh memory again, and touching that is most of a load's time.
void UploadInBands(const std::string& resource) {
    // Has to outlive the reader, whose view points into it.
    const std::string bytes = resources::Read(resource).value_or("");
    std::string_view unread = bytes;
    PixelReader reader(unread);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, reader.Width(), reader.Height());
    std::vector<std::uint32_t> band;
    for (int top = 0; top < reader.Height(); top += BandRows) {
        // The last band may be shorter: 100 rows go up as 32, 32, 32 and 4.
        const int rows = std::min(BandRows, reader.Height() - top);
        band.resize(std::size_t(reader.Width()) * rows);
        reader.Read(band);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, reader.Width(), rows, GL_RGBA, GL_UNSIGNED_BYTE, band.data());
    }
}

} // namespace

GlTextures::GlTextures() : m_White(Texture::FromColors(1, 1, {&White, 1})) {}

GlTextures::~GlTextures() {
    for (const auto& [data, entry] : m_Entries)
        glDeleteTextures(1, &entry.id);
}

unsigned GlTextures::Create(unsigned target, bool pointFiltered) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(target, id);
    // GL's default minifying filter needs mipmaps, without which the texture would be incomplete.
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(target, filter, pointFiltered ? GL_NEAREST : GL_LINEAR);
    for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(target, wrap, GL_CLAMP_TO_EDGE);
    return id;
}

void GlTextures::Bind(const Texture& texture) {
    const auto& shared = (texture ? texture : m_White).Shared();
    Texture::Data& data = *shared;
    const GLenum target = data.layers > 0 ? GL_TEXTURE_2D_ARRAY : GL_TEXTURE_2D;
    // The weak key does not keep the data alive, yet stays findable by owner after it has expired.
    // A new entry has id 0, which means not uploaded.
    Entry& entry = m_Entries[shared];
    entry.lastUsed = RealTime();
    if (entry.id == 0) {
        entry.id = Create(target, data.pointFiltered);
        // Four bytes a pixel: 1024 by 512 without layers makes 2097152.
        entry.bytes = sizeof(std::uint32_t) * data.width * data.height * std::max(data.layers, 1);
        m_Bytes += entry.bytes;
        if (!data.resource.empty())
            UploadInBands(data.resource);
        else
            data.load ? Upload(data, data.load()) : Upload(data, data.pixels);
    } else {
        glBindTexture(target, entry.id);
        // The bottom row is exclusive: 10 to 14 sends four rows. Equal values mean that nothing
        // changed.
        if (data.dirtyTop < data.dirtyBottom)
            glTexSubImage2D(target, 0, 0, data.dirtyTop, data.width, data.dirtyBottom - data.dirtyTop, GL_RGBA,
                            GL_UNSIGNED_BYTE, &data.pixels.At(0, data.dirtyTop));
    }
    data.dirtyTop = data.dirtyBottom = 0;
}

void GlTextures::ReleaseUnused() {
    // Counted up to the frame before, so that a pause in drawing does not drop what is still in sight.
    const double lastFrame = std::exchange(m_LastFrame, RealTime());
    const auto release = [this](auto place) {
        glDeleteTextures(1, &place->second.id);
        m_Bytes -= place->second.bytes;
        return m_Entries.erase(place);
    };
    // Entries whose data is gone are dropped whatever the memory in use.
    for (auto place = m_Entries.begin(); place != m_Entries.end();)
        place = place->first.expired() ? release(place) : std::next(place);
    while (m_Bytes > KeepBytes) {
        const auto oldest = std::ranges::min_element(m_Entries, {}, [](auto& pair) { return pair.second.lastUsed; });
        // If the oldest is too recent, so are the others, and the total may stay above the limit.
        // A live texture that is released gets uploaded again by its next Bind.
        if (lastFrame - oldest->second.lastUsed <= KeepSeconds)
            break;
        release(oldest);
    }
}

} // namespace engine
