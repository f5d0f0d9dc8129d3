#pragma once

#include "engine/render/Texture.h"

#include <map>

namespace engine {

/// The textures that GL holds. Each is uploaded when first drawn, and may be let go while it is out of sight.
class GlTextures {
public:
    GlTextures();
    GlTextures(const GlTextures&) = delete;
    ~GlTextures();

    /// Makes and binds a texture object, clamped and without mipmaps.
    static unsigned Create(unsigned target, bool pointFiltered);

    /// To the active texture unit.
    void Bind(const Texture& texture);
    /// Drops those that are gone and, while much memory is taken, those that have long been out of sight.
    void ReleaseUnused();

private:
    struct Entry {
        unsigned id = 0;
        double lastUsed = 0;
        std::size_t bytes = 0;
    };

    Texture m_White;
    std::size_t m_Bytes = 0;
    double m_LastFrame = 0;
    std::map<std::weak_ptr<Texture::Data>, Entry, std::owner_less<>> m_Entries;
};

} // namespace engine
