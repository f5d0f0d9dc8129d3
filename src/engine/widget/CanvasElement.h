#pragma once

#include "engine/scene/Component.h"

namespace engine {

class DrawList;

/// A component that takes part, while enabled, when a canvas draws its tree or looks for what the pointer hits.
class CanvasElement : public Component {
public:
    /// Before the object's children are drawn, and after.
    virtual void Draw(DrawList&) {}
    virtual void EndDraw(DrawList&) {}
    /// Multiplies the alpha of the object and its children.
    virtual float Opacity() const { return 1; }

    /// Whether the pointer hits this element at a point of the object's own space.
    virtual bool IsHit(Vec2 /*point*/) const { return false; }
    /// Whether the object and its children can be hit at that point at all.
    virtual bool AdmitsPointer(Vec2 /*point*/) const { return true; }
};

} // namespace engine
