/*
 * Keeps a list of the enabled hexagons and casts rays against it one by one, reading each object's
 * current placement at the time of the cast.
 */
#include "engine/physics/HexCollider.h"

#include "engine/render/Ray.h"
#include "engine/scene/Fields.h"

namespace engine {
namespace {

std::vector<HexCollider*> s_Enabled;

} // namespace

REGISTER_COMPONENT(HexCollider);

HexCollider::~HexCollider() {
    std::erase(s_Enabled, this);
}

void HexCollider::Bind(Fields& fields) {
    fields.Bind("center", m_Center);
    fields.Bind("radius", m_Radius);
}

void HexCollider::OnEnabled() {
    s_Enabled.push_back(this);
}

void HexCollider::OnDisabled() {
    std::erase(s_Enabled, this);
}

HexCollider* HexCollider::Raycast(const Ray& ray, float maxDistance, Layer layer) {
    HexCollider* nearest = nullptr;
    for (HexCollider* collider : s_Enabled) {
        const Object& object = collider->GetObject();
        if (object.GetLayer() != layer)
            continue;
        // A mirrored object has a negative scale, but a radius must not be negative.
        const float radius = collider->m_Radius * std::abs(object.Scale().x);
        const auto distance = ray.HitHexagon(object.LocalToWorld(collider->m_Center), radius);
        if (distance && *distance <= maxDistance) {
            nearest = collider;
            // Each hit shortens the reach, so after one at 30 another at 40 fails the test. At
            // equal distances the collider enabled later wins.
            maxDistance = *distance;
        }
    }
    return nearest;
}

} // namespace engine
