#pragma once

#include "engine/scene/Component.h"

/// The colour of everything at or above a level.
struct ColorLevel {
    engine::Color color;
    float lv = 0;

    void Bind(engine::Fields& fields);
};

/// A developer's toy: shows, on the image beside it, an island made from fresh noise in every frame.
class PerlinNoiseTextureDemo : public engine::Component {
public:
    void Bind(engine::Fields& fields) override;

private:
    void OnUpdate() override;

    float m_NoiseScale = 0.1f;
    engine::Vec2 m_TexSize{64};
    std::vector<ColorLevel> m_Levels = {{engine::White, 0.8f}, {{0, 1, 0}, 0.6f}, {{1, 1, 0}, 0.4f}, {{0, 0, 1}, 0.2f}};
};
