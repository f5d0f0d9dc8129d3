#pragma once

#include "engine/physics/Shape2D.h"
#include "engine/scene/Component.h"

namespace engine {

class Body2D;

/// A trigger area on its object's layer that follows the object, mirrored or not. Nothing collides or bounces: in each
/// fixed step a collider that `senses` some layers reports those of their colliders that have come to overlap it.
class Collider2D : public Component {
public:
    /// Raised once per entry, in the order in which the other colliders were enabled. Enabling either of two colliders
    /// that overlap counts as an entry.
    Callback<Collider2D&> onEnter;

    ~Collider2D() override;
    void Bind(Fields& fields) override;

    Vec2 Offset() const { return m_Offset; }
    void SetSensedLayers(LayerMask layers) { m_Senses = layers; }
    Vec2 ClosestPoint(Vec2 point) { return WorldShape().ClosestPoint(point); }

protected:
    virtual Shape2D Place(Vec2 center, Vec2 xAxis, Vec2 yAxis) const = 0;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void OnFixedUpdate() override;
    const Shape2D& WorldShape();

    Vec2 m_Offset{0};
    LayerMask m_Senses{0};

    Handle<Body2D> m_Body;
    Shape2D m_Shape;
    std::optional<uint32_t> m_ShapeVersion;
    /// Tells this spell of being enabled from all others, of any collider.
    uint64_t m_Spell = 0;
    std::vector<uint64_t> m_TouchedSpells;
};

class CircleCollider2D : public Collider2D {
public:
    void Bind(Fields& fields) override;
    float Radius() const { return m_Radius; }

private:
    Shape2D Place(Vec2 center, Vec2 xAxis, Vec2 yAxis) const override;

    float m_Radius = 0.5f;
};

class BoxCollider2D : public Collider2D {
public:
    void Bind(Fields& fields) override;

private:
    Shape2D Place(Vec2 center, Vec2 xAxis, Vec2 yAxis) const override;

    Vec2 m_Size{1};
};

} // namespace engine
