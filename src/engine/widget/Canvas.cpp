/*
 * Fits canvases to their camera's view, draws their trees and finds the object under the pointer.
 * `FitScreen` sets the size, scale and position that the conversions between screen, canvas and
 * element space rely on. `OnEnabled` and `OnDisabled` maintain the shared list that `HitTestAll`
 * searches. Drawing and hit testing both walk the tree, in opposite orders.
 */
#include "engine/widget/Canvas.h"

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Screen.h"
#include "engine/widget/CanvasElement.h"

namespace engine {
namespace {

/// In the order in which they were enabled.
std::vector<Handle<Canvas>> s_Canvases;

template <class Visit>
void ForEachElement(const Object& object, Visit visit) {
    for (const auto& component : object.Components()) {
        if (auto* element = dynamic_cast<CanvasElement*>(component.get()); element && element->IsEnabled())
            visit(*element);
    }
}

// `opacity` is passed by value, so it gathers down a branch without touching siblings: 0.5 inside
// 0.5 draws at 0.25. All elements are multiplied in before the first one draws, and at zero the
// whole branch is skipped.
void DrawTree(const Object& object, DrawList& list, float opacity) {
    ForEachElement(object, [&](const CanvasElement& element) { opacity *= element.Opacity(); });
    if (opacity <= 0)
        return;

    list.SetOpacity(opacity);
    list.SetOwner(&object);
    ForEachElement(object, [&](CanvasElement& element) { element.Draw(list); });
    // A canvas is itself a `Drawable` that draws its subtree. Drawing it here would start the same
    // walk again.
    if (auto* effect = object.Get<Drawable>(); effect && effect->IsEnabled() && !effect->DrawsSubtree())
        effect->Draw(list);
    for (const Object* child : object.Children()) {
        if (child->IsActive())
            DrawTree(*child, list, opacity);
    }
    // The children have set themselves as owner in the meantime.
    list.SetOwner(&object);
    ForEachElement(object, [&](CanvasElement& element) { element.EndDraw(list); });
}

// Later siblings are drawn over earlier ones and children over their parent, so the search runs
// backwards and tries the object itself last. A child can be hit outside its parent's rectangle,
// but not where an element of the parent refuses the pointer. A flat scale is left out because it
// can't be inverted.
Object* HitTree(Object& object, Vec3 world) {
    const Vec3 scale = object.LocalScale();
    if (!object.IsActive() || scale.x == 0 || scale.y == 0)
        return nullptr;

    bool admitted = true, hit = false;
    ForEachElement(object, [&](const CanvasElement& element) {
        const Vec2 point = object.WorldToLocal(world);
        admitted = admitted && element.AdmitsPointer(point);
        hit = hit || element.IsHit(point);
    });
    if (!admitted)
        return nullptr;
    for (auto child = object.Children().rbegin(); child != object.Children().rend(); ++child) {
        if (Object* found = HitTree(**child, world))
            return found;
    }
    return hit ? &object : nullptr;
}

const Canvas& CanvasOf(const Object& element) {
    const Canvas* canvas = element.GetInParents<Canvas>();
    if (!canvas)
        throw std::runtime_error(element.Path() + " is not on a canvas");
    return *canvas;
}

} // namespace

REGISTER_COMPONENT(Canvas);

Vec2 Canvas::ScreenSize() {
    // On a screen of 1080 by 2160 this gives 180 by 360.
    return {Width, Width * float(screen::Height()) / float(screen::Width())};
}

Vec2 Canvas::ScreenToLocal(const Object& element, Vec2 screenPoint) {
    return element.WorldToLocal(CanvasOf(element).ScreenToWorld(screenPoint));
}

Vec2 Canvas::LocalToScreen(const Object& element, Vec2 localPoint) {
    return CanvasToScreen(CanvasOf(element).GetObject().WorldToLocal(element.LocalToWorld({localPoint, 0})));
}

Vec2 Canvas::CanvasToScreen(Vec2 onCanvas) {
    // The canvas's origin is its centre: x = 45 becomes 45 / 180 + 0.5 = 0.75 of the screen's
    // width.
    return (onCanvas / ScreenSize() + 0.5f) * screen::Size();
}

Vec3 Canvas::ScreenToWorld(Vec2 screenPoint) const {
    return GetObject().LocalToWorld({(screenPoint / screen::Size() - 0.5f) * ScreenSize(), 0});
}

Object* Canvas::HitTestAll(Vec2 screenPoint) {
    Object* topmost = nullptr;
    int order = 0;
    for (const Canvas* canvas : s_Canvases) {
        // Only a strictly lower order is passed over, so of two canvases with equal order the one
        // enabled later wins.
        if (!canvas || (topmost && canvas->SortingOrder() < order))
            continue;
        if (Object* hit = HitTree(canvas->GetObject(), canvas->ScreenToWorld(screenPoint))) {
            topmost = hit;
            order = canvas->SortingOrder();
        }
    }
    return topmost;
}

Camera* Canvas::GetCamera() const {
    return m_Camera ? m_Camera.Get() : Camera::Showing(GetObject().GetLayer());
}

void Canvas::SetCamera(Camera* camera) {
    m_Camera = camera;
    FitScreen();
}

void Canvas::Draw(DrawList& list) {
    const float opacity = list.Opacity();
    DrawTree(GetObject(), list, opacity);
    // `DrawTree` leaves the opacity of whatever it drew last, so the caller's value is put back.
    list.SetOpacity(opacity);
}

void Canvas::OnEnabled() {
    s_Canvases.emplace_back(this);
    FitScreen();
}

void Canvas::OnDisabled() {
    std::erase_if(s_Canvases, [this](const Canvas* canvas) { return !canvas || canvas == this; });
}

void Canvas::FitScreen() {
    Object& object = GetObject();
    if (object.Size() != ScreenSize())
        object.SetSize(ScreenSize());

    // A camera found by layer is kept from then on, and looked for again once the handle is empty.
    if (!m_Camera)
        m_Camera = GetCamera();
    if (!m_Camera)
        return;
    // The orthographic size is half the view's height: a size of 5 over 360 units scales by 10 /
    // 360.
    const Vec3 scale(2 * m_Camera->OrthographicSize() / ScreenSize().y);
    if (object.LocalScale() != scale)
        object.SetLocalScale(scale);
    const Vec3 centre(Vec2(m_Camera->GetObject().Position()), object.Position().z);
    if (object.Position() != centre)
        object.SetPosition(centre);
}

} // namespace engine
