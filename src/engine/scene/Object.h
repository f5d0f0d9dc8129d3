#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/scene/Layer.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;

/// A node of the scene tree: a name, a placement, ordered children and components. Its parent owns it; at the top of
/// every tree stands the object of a scene. Others keep a `Handle<Object>`.
class Object final : public Tracked {
public:
    /// Without a parent the object joins the newest scene that is not an overlay.
    static Object& Create(std::string name, Object* parent = nullptr);
    /// Copies the subtree with its components' bound fields, as the last child of `parent`, keeping the local placement
    /// and the active flag. References into the subtree lead into the copy; others stay as they are.
    Object& Clone(Object* parent) const;
    /// The subtree goes at the end of the frame, and works as before until then.
    void Destroy();
    bool IsBeingDestroyed() const;
    ~Object();

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    /// "Home/canvas/btnQuest"
    std::string Path() const;

    // The tree. Later siblings are drawn in front of earlier ones.
    Object* Parent() const { return m_Parent; }
    /// No parent means the top of the object's own scene.
    void SetParent(Object* parent, bool keepWorldPlacement = false);
    /// Copy the list before a loop that adds, moves or re-parents children.
    const std::vector<Object*>& Children() const { return m_Children; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void MoveToFront();
    void MoveToBack() { SetSiblingIndex(0); }
    /// Also true for `ancestor` itself.
    bool IsInside(const Object& ancestor) const;
    /// The nearest descendant of that name. In "a/b", b is looked for below a in the same way.
    Object* Find(std::string_view path) const;
    Object& Scene();
    /// Takes the whole tree that holds this object out of its scene, so that no unload destroys it.
    void KeepAcrossScenes();

    bool IsActive() const { return m_Active; }
    bool IsActiveInHierarchy() const { return m_ActiveInHierarchy; }
    /// Runs the enable or disable steps of the subtree at once. Deactivation ends its routines for good.
    void SetActive(bool active);

    /// The object's own layer, or else its parent's.
    Layer GetLayer() const { return m_Layer; }
    void SetLayer(Layer layer);

    // Components. `T` may also be an interface.
    template <class T>
    T& Add() {
        return static_cast<T&>(Add(std::make_unique<T>()));
    }
    Component& Add(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& Components() const { return m_Components; }
    template <class T>
    T* Get() const;
    /// This object first, then depth first.
    template <class T>
    T* GetInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetAllInChildren(bool includeInactive = false) const;
    /// This object first, then upwards.
    template <class T>
    T* GetInParents() const;

    // Placement. Angles are degrees, counter-clockwise about z as the stage and the interface are seen.
    Vec3 LocalPosition() const { return m_Position; }
    void SetLocalPosition(Vec3 position);
    Vec3 LocalScale() const { return m_Scale; }
    void SetLocalScale(Vec3 scale);
    Vec3 LocalEuler() const { return m_Euler; }
    void SetLocalEuler(Vec3 degrees);
    float LocalAngle() const { return m_Euler.z; }
    void SetLocalAngle(float degrees) { SetLocalEuler({0, 0, degrees}); }
    Quat LocalRotation() const { return FromEuler(m_Euler); }
    void SetLocalRotation(const Quat& rotation) { SetLocalEuler(ToEuler(rotation)); }

    Vec3 Position() const { return WorldMatrix()[3]; }
    void SetPosition(Vec3 position);
    /// A mirrored parent turns its children the other way: world angle = parent's angle - local angle.
    Quat Rotation() const;
    void SetRotation(const Quat& rotation);
    float Angle() const { return ToEuler(Rotation()).z; }
    void SetAngle(float degrees) { SetRotation(FromEuler({0, 0, degrees})); }
    /// The product of the scales up the tree.
    Vec3 Scale() const;
    const Mat4& WorldMatrix() const;
    Vec3 LocalToWorld(Vec3 point) const { return WorldMatrix() * Vec4(point, 1); }
    /// An axis whose scale is 0 gives 0.
    Vec3 WorldToLocal(Vec3 point) const;
    /// Changes whenever the world matrix or the rectangle has.
    uint32_t PlacementVersion() const;

    // The rectangle of an interface element, y up. An object gets one with the first of these setters; its local
    // position is then the pivot's, and follows the anchors. Sizes are always current, also while inactive.
    bool HasRect() const { return m_Anchoring.has_value(); }
    Vec2 AnchorMin() const { return CurrentAnchoring().min; }
    Vec2 AnchorMax() const { return CurrentAnchoring().max; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return CurrentAnchoring().pivot; }
    void SetPivot(Vec2 pivot);
    Vec2 AnchoredPosition() const { return CurrentAnchoring().position; }
    void SetAnchoredPosition(Vec2 position);
    /// How much larger than the span of its anchors the rectangle is.
    Vec2 SizeDelta() const { return CurrentAnchoring().sizeDelta; }
    void SetSizeDelta(Vec2 sizeDelta);
    /// From the lower left anchor to the lower left corner, and from the upper right anchor to that corner.
    Vec2 OffsetMin() const { return AnchoredPosition() - SizeDelta() * Pivot(); }
    Vec2 OffsetMax() const { return OffsetMin() + SizeDelta(); }
    void SetOffsets(Vec2 min, Vec2 max);
    Vec2 Size() const { return m_Size; }
    void SetSize(Vec2 size);
    /// In the object's own space, where the pivot is the origin.
    Rect LocalRect() const { return Rect::FromCorners(-m_Size * Pivot(), m_Size * (1.0f - Pivot())); }

private:
    friend class World;
    friend class Assembly;

    struct Anchoring {
        Vec2 min{0.5f}, max{0.5f}, pivot{0.5f}, position{0}, sizeDelta{0};
        bool operator==(const Anchoring&) const = default;
    };

    Object(std::string name, Object* parent);

    void AttachTo(Object& parent);
    void Detach();
    void RefreshLayer();
    void RefreshActivity();
    void UpdateActiveFlags();
    void SyncComponents();
    void NotifyChildrenChanged();
    void MarkMoved();
    Anchoring CurrentAnchoring() const { return m_Anchoring.value_or(Anchoring{.position = m_Position}); }
    void SetAnchoring(const Anchoring& anchoring);
    Vec2 AnchorPoint() const;
    void ResolveRect(bool pivotMoved);

    template <class T, class Visit>
    bool VisitComponents(bool includeInactive, Visit&& visit) const;

    std::string m_Name;
    Object* m_Parent = nullptr;
    std::vector<Object*> m_Children;
    std::vector<std::unique_ptr<Component>> m_Components;

    Vec3 m_Position{0}, m_Euler{0}, m_Scale{1};
    std::optional<Anchoring> m_Anchoring;
    Vec2 m_Size{0};
    mutable Mat4 m_World{1};
    mutable uint32_t m_PlacementVersion = 0;
    mutable bool m_WorldStale = true;

    Layer m_Layer;
    bool m_HasOwnLayer = false;
    bool m_Active = true;
    bool m_ActiveInHierarchy = false;
    bool m_Doomed = false;
};

template <class T, class Visit>
bool Object::VisitComponents(bool includeInactive, Visit&& visit) const {
    for (const auto& component : m_Components) {
        if (T* match = dynamic_cast<T*>(component.get()); match && visit(match))
            return true;
    }
    return std::ranges::any_of(m_Children, [&](const Object* child) {
        return (includeInactive || child->m_Active) && child->VisitComponents<T>(includeInactive, visit);
    });
}

template <class T>
T* Object::Get() const {
    for (const auto& component : m_Components) {
        if (T* match = dynamic_cast<T*>(component.get()))
            return match;
    }
    return nullptr;
}

template <class T>
T* Object::GetInChildren(bool includeInactive) const {
    T* found = nullptr;
    VisitComponents<T>(includeInactive, [&](T* match) { return (found = match) != nullptr; });
    return found;
}

template <class T>
std::vector<T*> Object::GetAllInChildren(bool includeInactive) const {
    std::vector<T*> found;
    VisitComponents<T>(includeInactive, [&](T* match) {
        found.push_back(match);
        return false;
    });
    return found;
}

template <class T>
T* Object::GetInParents() const {
    T* own = Get<T>();
    return own || !m_Parent ? own : m_Parent->GetInParents<T>();
}

} // namespace engine
