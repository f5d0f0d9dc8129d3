#pragma once

#include "engine/render/Material.h"
#include "engine/widget/CanvasElement.h"

namespace engine {

/// Something drawn in its object's rectangle. By itself it is an invisible area that takes the pointer.
class Graphic : public CanvasElement {
public:
    void Bind(Fields& fields) override;
    void Draw(DrawList& list) final;
    bool IsHit(Vec2 point) const override;

    Color Tint() const { return m_Tint; }
    void SetTint(Color tint) { m_Tint = tint; }
    float Alpha() const { return m_Tint.a; }
    void SetAlpha(float alpha) { m_Tint.a = alpha; }

    /// This graphic's own; changing it affects no other.
    Material& GetMaterial() { return m_Material; }

    /// A graphic that takes the pointer hides from it whatever lies behind.
    bool TakesPointer() const { return m_TakesPointer; }
    void SetTakesPointer(bool takes) { m_TakesPointer = takes; }

protected:
    /// Adds the shapes in the object's own space.
    virtual void AddShapes(DrawList&) {}

private:
    Color m_Tint;
    Material m_Material;
    bool m_TakesPointer = true;
    /// How far beyond the rectangle a small control can still be hit.
    float m_HitMargin = 0;
};

} // namespace engine
