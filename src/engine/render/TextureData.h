#pragma once

#include "engine/render/Pixels.h"
#include "engine/render/Texture.h"

namespace engine {

/// What textures share with the code that uploads them.
struct Texture::Data {
    int width = 0;
    int height = 0;
    /// 0 unless it is a texture array.
    int layers = 0;
    bool pointFiltered = false;
    /// Supplies the picture; without it the picture is kept in `pixels`.
    std::function<Pixels()> load;
    /// The baked picture that `load` unpacks, if that is all it does.
    std::string resource;
    Pixels pixels;
    /// The rows written since the last upload; none unless `dirtyTop < dirtyBottom`.
    int dirtyTop = 0;
    int dirtyBottom = 0;
};

} // namespace engine
