#pragma once

#include "engine/scene/Component.h"

namespace engine {
class TintedDrawable;
}

/// One part of a background. A scroll rate of 1 keeps it fixed in the world, and one of 0 on the screen.
class StageBackParts : public engine::Component {
public:
    void Bind(engine::Fields& fields) override;
    float width() const { return layerWidth; }
    engine::Vec2 scroll() const { return {valueScrollX, valueScrollY}; }

private:
    float layerWidth = 0;
    float valueScrollX = 1;
    float valueScrollY = 1;
};

/// An endless strip of one part: four copies of it that leapfrog one another as the camera passes.
class StageBackLayer {
public:
    static constexpr int CountParts = 4;
    static constexpr float CountScrollFlip = 2.0f;

    /// Builds the strip next to the part, which it deactivates.
    explicit StageBackLayer(StageBackParts& bgPartsBase);

    /// Relative to the colours of the template.
    void Fade(float alpha) const;
    void UpdateScroll(engine::Vec3 posCamera) const;

private:
    engine::Handle<StageBackParts> refBaseParts;
    engine::Handle<engine::Object> m_Layer;
    std::vector<std::pair<engine::Handle<engine::TintedDrawable>, engine::Color>> m_ColorCache;
};
