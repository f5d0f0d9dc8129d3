#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Gradient.h"
#include "engine/render/Sprite.h"

namespace engine {

/// A ribbon through the places where its object has just been. It starts afresh whenever it is enabled.
class Trail : public TintedDrawable {
public:
    void Bind(Fields& fields) override;
    void Draw(DrawList& list) override;

    /// At its head.
    void SetWidth(float width) { m_Width = width; }
    /// Forgets the path, so that a jump leaves no streak.
    void Reset() { m_Points.clear(); }

private:
    struct Point {
        Vec3 position;
        double time;
    };

    void OnEnabled() override { Reset(); }
    void OnLateUpdate() override;
    double Now() const;

    Sprite m_Sprite;
    float m_Lifetime = 0.25f;
    float m_Width = 0.1f;
    std::vector<float> m_WidthOverLife{1, 0};
    Gradient m_ColorOverLife;
    bool m_RealTime = false;
    /// Oldest first.
    std::vector<Point> m_Points;
};

} // namespace engine
