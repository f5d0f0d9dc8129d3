#pragma once

#include "engine/scene/Component.h"

namespace engine {

struct Ray;

/// The level top of a hexagonal tile, two of its corners along z, for rays to hit while it is enabled.
class HexCollider : public Component {
public:
    ~HexCollider() override;
    void Bind(Fields& fields) override;

    /// The nearest collider of that layer that the ray hits within `maxDistance`, or none.
    static HexCollider* Raycast(const Ray& ray, float maxDistance, Layer layer);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    Vec3 m_Center{0};
    /// From the centre to a corner.
    float m_Radius = 0.5f;
};

} // namespace engine
