/*
 * Makes pictures that are either kept in memory or supplied by a function, behind handles that
 * share one record. The presence of load decides which: with it Read calls the function anew each
 * time and Kept gives null, and without it both use the stored pixels. Write changes the stored
 * pixels at once and widens the range of rows waiting for upload.
 */
#include "engine/render/Texture.h"

#include "engine/render/Sprite.h"
#include "engine/render/TextureData.h"

#include <glm/packing.hpp>

#include <stdexcept>

namespace engine {
namespace {

// Nothing is clipped: the area must lie within the source, and within the target once moved to x,
// y.
void Copy(const Pixels& from, const Rect& area, Pixels& to, int x, int y) {
    for (int row = 0; row < int(area.height); ++row)
        for (int column = 0; column < int(area.width); ++column)
            to.At(x + column, y + row) = from.At(int(area.x) + column, int(area.y) + row);
}

Pixels Stack(const std::vector<Sprite>& layers) {
    const Rect first = layers[0].Texels();
    Pixels stack(int(first.width), int(first.height) * int(layers.size()));
    // Remembers the last page read, so neighbouring layers on one page decode it once. Pages A, A,
    // B take two reads, but A, B, A take three.
    Texture loaded;
    Pixels page;
    for (std::size_t i = 0; i < layers.size(); ++i) {
        if (layers[i].Texels().Size() != first.Size())
            continue;
        if (layers[i].GetTexture() != loaded) {
            loaded = layers[i].GetTexture();
            page = loaded.Read();
        }
        // Layers are stacked downwards: with a height of 32, the third starts at row 64.
        Copy(page, layers[i].Texels(), stack, 0, int(first.height) * int(i));
    }
    return stack;
}

} // namespace

Texture::Texture(int width, int height) : m_Data(std::make_shared<Data>()) {
    m_Data->width = width;
    m_Data->height = height;
}

Texture Texture::FromColors(int width, int height, std::span<const Color> colors) {
    // The signs are tested first because a negative number would turn huge as a size_t. Widening
    // before multiplying keeps the product from overflowing an int.
    if (width <= 0 || height <= 0 || colors.size() != std::size_t(width) * height)
        throw std::runtime_error("a texture needs one colour for each of its pixels");
    Texture texture = Blank(width, height);
    texture.m_Data->pointFiltered = true;
    for (int i = 0; const Color& color : colors) {
        // Colours are stored multiplied by their alpha, so half-transparent white becomes 0.5 in
        // all four channels.
        const Vec4 premultiplied(Vec3(color.r, color.g, color.b) * color.a, color.a);
        // The first colour is the bottom left, while row 0 is the top. In a 2 x 2 picture colour 0
        // goes to (0, 1) and colour 3 to (1, 0).
        texture.m_Data->pixels.At(i % width, height - 1 - i / width) = glm::packUnorm4x8(premultiplied);
        ++i;
    }
    return texture;
}

Texture Texture::FromLayers(std::span<const Sprite> layers) {
    // The first sprite sets the size of the layers, so without it there is no texture.
    if (layers.empty() || !layers[0])
        return {};
    const Rect first = layers[0].Texels();
    // The sprites are copied into the loader because the span may be gone by the time it runs. The
    // height is that of one layer, though the loaded picture holds them all.
    Texture texture = OnDemand(int(first.width), int(first.height),
                               [sprites = std::vector(layers.begin(), layers.end())] { return Stack(sprites); });
    texture.m_Data->layers = int(layers.size());
    texture.m_Data->pointFiltered = true;
    return texture;
}

Texture Texture::OnDemand(int width, int height, std::function<Pixels()> load) {
    Texture texture(width, height);
    texture.m_Data->load = std::move(load);
    return texture;
}

Texture Texture::Blank(int width, int height) {
    Texture texture(width, height);
    texture.m_Data->pixels = Pixels(width, height);
    return texture;
}

int Texture::Width() const {
    return m_Data ? m_Data->width : 0;
}

int Texture::Height() const {
    return m_Data ? m_Data->height : 0;
}

void Texture::Write(int x, int y, const Pixels& pixels) {
    Data& data = *m_Data;
    Copy(pixels, {0, 0, float(pixels.width), float(pixels.height)}, data.pixels, x, y);
    // An empty range must not lend its top, or a first write at row 30 would mark everything from
    // 0. The top comes first because its test needs the old bottom. Rows 10 to 20 joined by 30 to
    // 35 become 10 to 35, gap included.
    data.dirtyTop = data.dirtyTop < data.dirtyBottom ? std::min(data.dirtyTop, y) : y;
    data.dirtyBottom = std::max(data.dirtyBottom, y + pixels.height);
}

Pixels Texture::Read() const {
    return !m_Data ? Pixels() : m_Data->load ? m_Data->load() : m_Data->pixels;
}

const Pixels* Texture::Kept() const {
    return m_Data && !m_Data->load ? &m_Data->pixels : nullptr;
}

} // namespace engine
