#pragma once

#include "engine/render/Drawable.h"

namespace engine {

class Camera;

/// The root of a tree of interface elements, which it draws in sibling order. Its rectangle covers the screen: it is
/// always `Width` units wide, and is placed and scaled to fill the view of its camera. Of two canvases, the one with
/// the higher sorting order is in front.
class Canvas : public Drawable {
public:
    static constexpr float Width = 180;

    /// The size of every canvas on the present screen.
    static Vec2 ScreenSize();
    /// Where a screen point lies in the space of an element of a canvas, and the reverse.
    static Vec2 ScreenToLocal(const Object& element, Vec2 screenPoint);
    static Vec2 LocalToScreen(const Object& element, Vec2 localPoint);
    /// Where a point in a canvas's own space lies on the screen.
    static Vec2 CanvasToScreen(Vec2 onCanvas);
    /// The object of the topmost graphic of any canvas that takes the pointer at this point.
    static Object* HitTestAll(Vec2 screenPoint);

    /// Unless one has been set, the camera that shows the canvas's layer; there may be none.
    Camera* GetCamera() const;
    void SetCamera(Camera* camera);

    void Draw(DrawList& list) override;
    bool DrawsSubtree() const override { return true; }

protected:
    void OnCreated() override { FitScreen(); }
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void OnUpdate() override { FitScreen(); }
    void FitScreen();
    Vec3 ScreenToWorld(Vec2 screenPoint) const;

    Handle<Camera> m_Camera;
};

} // namespace engine
