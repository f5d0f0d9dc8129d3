#pragma once

#include "engine/core/Math.h"

#include <functional>
#include <memory>
#include <span>

namespace engine {

struct Pixels;
class Sprite;

/// A shared reference to a picture that shaders sample, with (0, 0) at its top left. Making one touches no GL and
/// decodes nothing: that waits until it is first drawn. The empty texture draws as plain white.
class Texture {
public:
    struct Data;

    Texture() = default;

    /// A point-filtered picture whose rows run upwards. Throws unless there are width x height colours.
    static Texture FromColors(int width, int height, std::span<const Color> colors);
    /// A point-filtered texture array with one sprite in each layer. Layers have the size of the first sprite; one
    /// whose sprite is empty or of another size is transparent.
    static Texture FromLayers(std::span<const Sprite> layers);
    /// A picture that `load` supplies whenever it is needed, so it takes memory only while in use.
    static Texture OnDemand(int width, int height, std::function<Pixels()> load);
    /// A transparent picture to `Write` into.
    static Texture Blank(int width, int height);

    explicit operator bool() const { return m_Data != nullptr; }
    bool operator==(const Texture&) const = default;

    int Width() const;
    int Height() const;
    /// Replaces part of a picture made by `Blank`.
    void Write(int x, int y, const Pixels& pixels);
    /// A copy of the picture, layer below layer.
    Pixels Read() const;
    /// The picture itself where it is kept in memory, as one made by `Blank` is, so that what is written into it shows
    /// at once; null for one that is loaded when needed.
    const Pixels* Kept() const;
    const std::shared_ptr<Data>& Shared() const { return m_Data; }

private:
    Texture(int width, int height);

    std::shared_ptr<Data> m_Data;
};

} // namespace engine
