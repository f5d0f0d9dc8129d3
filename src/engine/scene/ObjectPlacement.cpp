/*
 * Keeps an object's local position, scale and angles and, where it is anchored, a rectangle worked
 * out from its parent's size. Setters store a value and mark the subtree stale; WorldMatrix
 * recomputes on demand, parent before child. The anchoring setters go through SetAnchoring to
 * ResolveRect, which hands a new size or pivot down to the children.
 */
#include "engine/core/Errors.h"
#include "engine/scene/Component.h"

namespace engine {
namespace {

/// The rotation as it acts inside a space that is mirrored on the axes where `scale` is negative.
Quat Mirrored(const Quat& rotation, Vec3 scale) {
    // A mirrored axis keeps its own component and negates the other two: scale (-1, 1, 1) keeps x
    // and flips y and z. Applied twice it cancels out, so SetRotation can undo Rotation with it.
    const Vec3 sign = glm::mix(Vec3(1), Vec3(-1), glm::lessThan(scale, Vec3(0)));
    return {rotation.w, rotation.x * sign.y * sign.z, rotation.y * sign.x * sign.z, rotation.z * sign.x * sign.y};
}

} // namespace

void Object::MarkMoved() {
    // Below a stale object everything is stale already.
    if (std::exchange(m_WorldStale, true))
        return;
    for (Object* child : m_Children)
        child->MarkMoved();
}

void Object::SetLocalPosition(Vec3 position) {
    if (std::exchange(m_Position, position) == position)
        return;
    // The anchored position has to follow, or the next ResolveRect would move the object back.
    // With the anchor point at (100, 50), a move to (90, 50) stores (-10, 0).
    if (m_Anchoring)
        m_Anchoring->position = Vec2(position) - AnchorPoint();
    MarkMoved();
}

void Object::SetLocalScale(Vec3 scale) {
    if (std::exchange(m_Scale, scale) != scale)
        MarkMoved();
}

void Object::SetLocalEuler(Vec3 degrees) {
    if (std::exchange(m_Euler, degrees) != degrees)
        MarkMoved();
}

void Object::SetPosition(Vec3 position) {
    SetLocalPosition(m_Parent ? m_Parent->WorldToLocal(position) : position);
}

Quat Object::Rotation() const {
    return m_Parent ? m_Parent->Rotation() * Mirrored(LocalRotation(), m_Parent->Scale()) : LocalRotation();
}

void Object::SetRotation(const Quat& rotation) {
    SetLocalRotation(m_Parent ? Mirrored(glm::inverse(m_Parent->Rotation()) * rotation, m_Parent->Scale()) : rotation);
}

Vec3 Object::Scale() const {
    return m_Parent ? m_Parent->Scale() * m_Scale : m_Scale;
}

const Mat4& Object::WorldMatrix() const {
    if (m_WorldStale) {
        Mat4 local = m_Euler == Vec3(0) ? Mat4(1) : glm::mat4_cast(LocalRotation());
        for (int axis = 0; axis < 3; ++axis)
            local[axis] *= m_Scale[axis];
        local[3] = Vec4(m_Position, 1);
        // Refreshing the parent here leaves no fresh object below a stale one, which the early
        // return in MarkMoved relies on.
        m_World = m_Parent ? m_Parent->WorldMatrix() * local : local;
        m_WorldStale = false;
        ++m_PlacementVersion;
    }
    return m_World;
}

Vec3 Object::WorldToLocal(Vec3 point) const {
    Vec3 offset = (m_Parent ? m_Parent->WorldToLocal(point) : point) - m_Position;
    if (m_Euler != Vec3(0))
        offset = glm::conjugate(LocalRotation()) * offset;
    // Position, rotation and scale are undone in that order: without rotation, x = 16 at position
    // 10 and scale 2 gives 3. An axis scaled to zero gives 0, as nothing can be divided back.
    for (int axis = 0; axis < 3; ++axis)
        offset[axis] = m_Scale[axis] != 0 ? offset[axis] / m_Scale[axis] : 0;
    return offset;
}

uint32_t Object::PlacementVersion() const {
    // Brings a pending move into the count; several moves between two reads count as one.
    WorldMatrix();
    return m_PlacementVersion;
}

void Object::SetAnchors(Vec2 min, Vec2 max) {
    Anchoring anchoring = CurrentAnchoring();
    anchoring.min = min;
    anchoring.max = max;
    SetAnchoring(anchoring);
}

void Object::SetPivot(Vec2 pivot) {
    Anchoring anchoring = CurrentAnchoring();
    anchoring.pivot = pivot;
    SetAnchoring(anchoring);
}

void Object::SetAnchoredPosition(Vec2 position) {
    Anchoring anchoring = CurrentAnchoring();
    anchoring.position = position;
    SetAnchoring(anchoring);
}

void Object::SetSizeDelta(Vec2 sizeDelta) {
    Anchoring anchoring = CurrentAnchoring();
    anchoring.sizeDelta = sizeDelta;
    SetAnchoring(anchoring);
}

void Object::SetOffsets(Vec2 min, Vec2 max) {
    Anchoring anchoring = CurrentAnchoring();
    anchoring.sizeDelta = max - min;
    // Offsets of 10 and -10 at pivot 0.5 give a size delta of -20 and position 0.
    anchoring.position = min + anchoring.sizeDelta * anchoring.pivot;
    SetAnchoring(anchoring);
}

void Object::SetSize(Vec2 size) {
    const Vec2 parentSize = m_Parent ? m_Parent->m_Size : Vec2(0);
    // Takes off what the anchors contribute: 150 in a parent of 200 with anchors 0 and 1 gives
    // -50.
    SetSizeDelta(size - parentSize * (AnchorMax() - AnchorMin()));
}

void Object::SetAnchoring(const Anchoring& anchoring) {
    if (m_Anchoring == anchoring)
        return;
    // Children measure their anchor points from this pivot, so they must be resolved again even if
    // the size stays.
    const bool pivotMoved = anchoring.pivot != Pivot();
    m_Anchoring = anchoring;
    ResolveRect(pivotMoved);
}

/// Where the pivot lies in the parent's space at an anchored position of zero.
Vec2 Object::AnchorPoint() const {
    if (!m_Parent)
        return Vec2(0);
    return m_Parent->m_Size * (glm::mix(m_Anchoring->min, m_Anchoring->max, m_Anchoring->pivot) - m_Parent->Pivot());
}

void Object::ResolveRect(bool pivotMoved) {
    if (!m_Anchoring)
        return;
    const Vec3 position(AnchorPoint() + m_Anchoring->position, m_Position.z);
    const Vec2 parentSize = m_Parent ? m_Parent->m_Size : Vec2(0);
    const Vec2 size = parentSize * (m_Anchoring->max - m_Anchoring->min) + m_Anchoring->sizeDelta;
    const bool reshaped = std::exchange(m_Size, size) != size || pivotMoved;
    // The exchange stands first so that the position is stored even when the object is reshaped.
    if (std::exchange(m_Position, position) != position || reshaped)
        MarkMoved();
    if (!reshaped)
        return;

    // By index, as callbacks may change the lists. Children go first, so OnRectChanged finds them
    // resolved.
    for (size_t i = 0; i < m_Children.size(); ++i)
        m_Children[i]->ResolveRect(false);
    for (size_t i = 0; i < m_Components.size(); ++i) {
        if (m_Components[i]->m_Created)
            Guarded([&] { m_Components[i]->OnRectChanged(); });
    }
    if (m_Parent)
        m_Parent->NotifyChildrenChanged();
}

} // namespace engine
