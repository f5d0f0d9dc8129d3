#pragma once

#include "engine/render/Texture.h"

#include <map>

namespace engine {

/// The textures that GL holds. Each is uploaded when first drawn and let go once it has been out of sight for a while.
class GlTextures {
public:
    GlTextures();
    GlTextures(const GlTextures&) = delete;
    ~GlTextures();

    /// Makes and binds a texture object, clamped and without mipmaps.
    static unsigned Create(unsigned target, bool pointFiltered);

    /// To the active texture unit.
    void Bind(const Texture& texture);
    void ReleaseUnused();

private:
    struct Entry {
        unsigned id = 0;
        double lastUsed = 0;
    };

    Texture m_White;
    double m_LastFrame = 0;
    std::map<std::weak_ptr<Texture::Data>, Entry, std::owner_less<>> m_Entries;
};

} // namespace engine
