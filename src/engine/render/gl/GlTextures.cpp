#include "engine/render/gl/GlTextures.h"

#include "engine/core/Time.h"
#include "engine/render/TextureData.h"

#include <GLES3/gl3.h>

namespace engine {
namespace {

constexpr double KeepSeconds = 10;

void Upload(const Texture::Data& data, const Pixels& pixels) {
    if (data.layers > 0)
        glTexImage3D(GL_TEXTURE_2D_ARRAY, 0, GL_RGBA8, data.width, data.height, data.layers, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, pixels.data.data());
    else
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pixels.width, pixels.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     pixels.data.data());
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
    Entry& entry = m_Entries[shared];
    entry.lastUsed = RealTime();
    if (entry.id == 0) {
        entry.id = Create(target, data.pointFiltered);
        data.load ? Upload(data, data.load()) : Upload(data, data.pixels);
    } else {
        glBindTexture(target, entry.id);
        if (data.dirtyTop < data.dirtyBottom)
            glTexSubImage2D(target, 0, 0, data.dirtyTop, data.width, data.dirtyBottom - data.dirtyTop, GL_RGBA,
                            GL_UNSIGNED_BYTE, &data.pixels.At(0, data.dirtyTop));
    }
    data.dirtyTop = data.dirtyBottom = 0;
}

void GlTextures::ReleaseUnused() {
    std::erase_if(m_Entries, [](const auto& pair) {
        const bool unused = pair.first.expired() || RealTime() - pair.second.lastUsed > KeepSeconds;
        if (unused)
            glDeleteTextures(1, &pair.second.id);
        return unused;
    });
}

} // namespace engine
