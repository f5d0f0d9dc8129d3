#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace engine {

class DrawList;

/// A component that the cameras of its layer draw while it is active and enabled: by rising order, then far to near,
/// then in the order of the tree.
class Drawable : public Component {
public:
    void Bind(Fields& fields) override;

    int SortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int order) { m_SortingOrder = order; }

    virtual void Draw(DrawList& list) = 0;
    /// True for one that draws the rest of its object and all below it in its own way, as a canvas does. Cameras
    /// then look no further; it calls `Draw` on the drawables that it finds there.
    virtual bool DrawsSubtree() const { return false; }
    /// A camera that tests depth draws solid things first.
    virtual bool IsSolid() const { return false; }

private:
    int m_SortingOrder = 0;
};

/// A drawable with a colour and a material of its own.
class TintedDrawable : public Drawable {
public:
    void Bind(Fields& fields) override;

    Color GetColor() const { return m_Color; }
    void SetColor(Color color) { m_Color = color; }
    Material& GetMaterial() { return m_Material; }
    const Material& GetMaterial() const { return m_Material; }
    void SetMaterial(Material material) { m_Material = std::move(material); }

private:
    Color m_Color;
    Material m_Material;
};

} // namespace engine
