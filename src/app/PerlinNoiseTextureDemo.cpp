/*
 * Paints a height map into a sprite on each update. OnUpdate picks a random place in the noise,
 * lowers the height towards the border, looks up a colour for each pixel in m_Levels and hands the
 * pixels to the Image, if there is one.
 */
#include "app/PerlinNoiseTextureDemo.h"

#include "app/PerlinNoise.h"
#include "app/XORandom.h"
#include "engine/scene/Fields.h"
#include "engine/widget/Image.h"

REGISTER_COMPONENT(PerlinNoiseTextureDemo);

void ColorLevel::Bind(engine::Fields& fields) {
    BIND(color, lv);
}
void PerlinNoiseTextureDemo::Bind(engine::Fields& fields) {
    BIND(m_NoiseScale, m_TexSize, m_Levels);
}

void PerlinNoiseTextureDemo::OnUpdate() {
    XORandom random(XORandom::RandRange(0, std::numeric_limits<int>::max()));
    for (int i = 0; i < 10; ++i)
        random.NextInt();
    const float z = random.Range(0.0f, 256.0f);
    const float x0 = random.Range(0.0f, 256.0f);
    const float y0 = random.Range(0.0f, 256.0f);

    const glm::ivec2 size(m_TexSize);
    std::vector<engine::Color> pixels;
    for (int i = 0; i < size.x * size.y; ++i) {
        const engine::Vec2 pixel(i % size.x, i / size.x);
        const engine::Vec2 fromCentre = glm::abs(pixel / m_TexSize - 0.5f);
        // 0 in the centre and 1 at the border. Taking the larger axis makes the contours square.
        const float edge = 2 * std::max(fromCentre.x, fromCentre.y);
        const float noise = PerlinNoise().Noise(x0 + m_NoiseScale * pixel.x, y0 + m_NoiseScale * pixel.y, z);
        // Noise of 0.5 gives (0.25 + 1) / 2 = 0.625 in the centre, but 0.125 at the border.
        const float height = (noise * noise + 1 - edge * edge) * 0.5f;
        // The first match wins, so the levels must be listed from the highest down. With the
        // defaults 0.625 is green, and 0.125 is below them all and stays clear.
        const auto level =
            std::ranges::find_if(m_Levels, [height](const ColorLevel& each) { return each.lv <= height; });
        pixels.push_back(level != m_Levels.end() ? level->color : engine::Clear);
    }
    if (auto* image = Get<engine::Image>())
        image->SetSprite({engine::Texture::FromColors(size.x, size.y, pixels), 1});
}
