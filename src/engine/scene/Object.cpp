/*
 * Keeps the scene tree linked and passes on what objects inherit from their parents: the active
 * state and the layer. A change first brings links and flags up to date and then calls the
 * components' steps, which may change the tree again. That is why loops that call steps go by
 * index or over a copy.
 */
#include "engine/scene/Object.h"

#include "engine/core/Errors.h"
#include "engine/scene/Assembly.h"
#include "engine/scene/World.h"

namespace engine {

// Only links the object; `Create` then sets the active flags and tells the parent.
Object::Object(std::string name, Object* parent) : m_Name(std::move(name)) {
    if (parent)
        AttachTo(*parent);
}

Object::~Object() {
    // A child does not take itself out of this list, so the loop is undisturbed. For the same
    // reason an object deleted on its own must be detached first, or its parent would delete it
    // again.
    for (const Object* child : m_Children)
        delete child;
}

Object& Object::Create(std::string name, Object* parent) {
    auto* object = new Object(std::move(name), parent ? parent : &World::Current().NewestMainScene());
    object->UpdateActiveFlags();
    object->m_Parent->NotifyChildrenChanged();
    return *object;
}

Object& Object::Clone(Object* parent) const {
    return Assembly::Clone(*this, parent ? *parent : World::Current().NewestMainScene());
}

void Object::Destroy() {
    // A second call does not queue the object again.
    if (!std::exchange(m_Doomed, true))
        World::Current().Doom(*this);
}

// Only the object that `Destroy` was called on is marked; those below find out by looking upwards.
bool Object::IsBeingDestroyed() const {
    return m_Doomed || (m_Parent && m_Parent->IsBeingDestroyed());
}

std::string Object::Path() const {
    return m_Parent ? m_Parent->Path() + "/" + m_Name : m_Name;
}

void Object::AttachTo(Object& parent) {
    m_Parent = &parent;
    parent.m_Children.push_back(this);
    RefreshLayer();
}

void Object::Detach() {
    // The links are cut before the old parent is told, so its components no longer see this child.
    if (Object* parent = std::exchange(m_Parent, nullptr)) {
        std::erase(parent->m_Children, this);
        parent->NotifyChildrenChanged();
    }
}

void Object::SetParent(Object* parent, bool keepWorldPlacement) {
    Object& target = parent ? *parent : Scene();
    if (&target == m_Parent)
        return;
    // `IsInside` also holds for the object itself. A loop in the tree would keep every walk up to
    // the scene from ending.
    if (target.IsInside(*this))
        throw std::logic_error(Path() + " cannot be put inside itself");

    // Taken while the old parent still counts; after the move these would give the placement under
    // the new one.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = Scale();
    Detach();
    AttachTo(target);
    MarkMoved();
    ResolveRect(false);
    if (keepWorldPlacement) {
        const Vec3 parentScale = target.Scale();
        SetPosition(position);
        SetRotation(rotation);
        // A world scale of 6 under a parent of scale 2 becomes a local 3. On an axis where the
        // parent's scale is 0 the division means nothing, and the local scale is kept.
        SetLocalScale(glm::mix(scale / parentScale, m_Scale, glm::equal(parentScale, Vec3(0))));
    }
    RefreshActivity();
    for (Component* component : GetAllInChildren<Component>(true)) {
        if (component->m_Created)
            Guarded([component] { component->OnParentChanged(); });
    }
    // The old parent was told in `Detach`; the new one hears last, when the activity has settled.
    target.NotifyChildrenChanged();
}

int Object::SiblingIndex() const {
    return m_Parent ? static_cast<int>(std::ranges::find(m_Parent->m_Children, this) - m_Parent->m_Children.begin())
                    : 0;
}

void Object::SetSiblingIndex(int index) {
    if (!m_Parent || index == SiblingIndex())
        return;
    auto& siblings = m_Parent->m_Children;
    std::erase(siblings, this);
    // The index counts without this object: in a, b, c, moving a to 2 gives b, c, a. Too large an
    // index means the end.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
    m_Parent->NotifyChildrenChanged();
}

void Object::MoveToFront() {
    if (m_Parent)
        SetSiblingIndex(static_cast<int>(m_Parent->m_Children.size()) - 1);
}

bool Object::IsInside(const Object& ancestor) const {
    return this == &ancestor || (m_Parent && m_Parent->IsInside(ancestor));
}

Object* Object::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    // Breadth first, so the nearest match wins. The queue grows during the walk, hence the index.
    // For "a/b", an a without a b below it does not end the search: the next a is tried.
    std::vector<Object*> queue = m_Children;
    for (size_t i = 0; i < queue.size(); ++i) {
        Object* candidate = queue[i];
        if (candidate->m_Name == name) {
            if (Object* found = slash == path.npos ? candidate : candidate->Find(path.substr(slash + 1)))
                return found;
        }
        queue.insert(queue.end(), candidate->m_Children.begin(), candidate->m_Children.end());
    }
    return nullptr;
}

Object& Object::Scene() {
    return m_Parent ? m_Parent->Scene() : *this;
}

void Object::KeepAcrossScenes() {
    // Climbs to the object directly below the scene and moves that one. Called on a scene's own
    // object, it does nothing.
    if (m_Parent && m_Parent->m_Parent)
        m_Parent->KeepAcrossScenes();
    else if (m_Parent)
        SetParent(&World::Current().KeptScene());
}

void Object::SetActive(bool active) {
    if (std::exchange(m_Active, active) == active)
        return;
    // Below an inactive parent this runs no steps, but the parent is still told that the flag
    // changed.
    RefreshActivity();
    if (m_Parent)
        m_Parent->NotifyChildrenChanged();
}

// All flags first, then the steps: a step sees the whole subtree in its new state, and may change it again.
void Object::RefreshActivity() {
    const bool before = m_ActiveInHierarchy;
    UpdateActiveFlags();
    if (before != m_ActiveInHierarchy)
        SyncComponents();
}

void Object::UpdateActiveFlags() {
    const bool active = m_Active && (!m_Parent || m_Parent->m_ActiveInHierarchy);
    // An unchanged flag means that those below are right already, as they depend on nothing else
    // above them.
    if (std::exchange(m_ActiveInHierarchy, active) == active)
        return;
    if (!active) {
        // Routines are stopped with the flags, before any component's step runs.
        for (const auto& component : m_Components)
            component->StopAllRoutines();
    }
    for (Object* child : m_Children)
        child->UpdateActiveFlags();
}

void Object::SyncComponents() {
    // A step may add components, which can move the list's storage.
    for (size_t i = 0; i < m_Components.size(); ++i)
        m_Components[i]->SyncEnabled();
    for (Object* child : std::vector(m_Children)) {
        // A child that is switched off itself was inactive before and still is, so there is
        // nothing to tell it.
        if (child->m_Active)
            child->SyncComponents();
    }
}

void Object::NotifyChildrenChanged() {
    for (size_t i = 0; i < m_Components.size(); ++i) {
        if (m_Components[i]->m_Created)
            Guarded([&] { m_Components[i]->OnChildrenChanged(); });
    }
}

void Object::SetLayer(Layer layer) {
    m_Layer = layer;
    m_HasOwnLayer = true;
    RefreshLayer();
}

void Object::RefreshLayer() {
    // Without a layer of its own the object must have a parent here. `SetLayer` sets the flag
    // first, so it also works on a scene's object.
    if (!m_HasOwnLayer)
        m_Layer = m_Parent->m_Layer;
    for (Object* child : m_Children)
        child->RefreshLayer();
}

Component& Object::Add(std::unique_ptr<Component> component) {
    Component& added = *m_Components.emplace_back(std::move(component));
    // Must come before `Create`, since the component's own code may ask for its object.
    added.m_Object = this;
    added.Create();
    added.SyncEnabled();
    return added;
}

} // namespace engine
