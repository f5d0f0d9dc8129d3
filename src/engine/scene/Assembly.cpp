/*
 * Builds object trees from baked data or by copying, in phases that must keep their order. From
 * data, Add creates objects and components and notes their settings, and BindFields reads these
 * once the tree stands, so that a reference may name an object that comes later. A clone is copied
 * first, then its fields, with references into the original turned towards the copy. Awaken comes
 * last and runs the components' steps, which can thus count on filled fields.
 */
#include "engine/scene/Assembly.h"

#include "engine/core/Errors.h"
#include "engine/scene/Scenes.h"

namespace engine {

void Assembly::BuildScene(const Value& roots, Object& scene) {
    Assembly(Purpose::Scene).AddAll(roots, scene);
    // Takes a copy of the list, as the steps may add or remove objects.
    Awaken(std::vector(scene.Children()));
}

// The scene is a local object, so the tree goes when the check ends or throws; bad data reaches
// the caller as the exception.
void Assembly::CheckScene(std::string name, const Value& roots) {
    Object scene(std::move(name), nullptr);
    Assembly(Purpose::Scene).AddAll(roots, scene);
}

void Assembly::AddAll(const Value& roots, Object& scene) {
    for (const Value& node : roots.AsArray())
        Add(node, scene);
    BindFields();
}

Object& Assembly::Add(const Value& node, Object& parent) {
    Object& object = *new Object(node["name"].AsString(), &parent);
    // The children are added outside this block. Otherwise each ancestor would put its own path in
    // front of a child's error again.
    try {
        for (const auto& [key, value] : node.AsMap()) {
            if (key == "active") {
                object.m_Active = value.AsBool();
            } else if (key == "layer") {
                object.SetLayer(Layer::FromData(value));
            } else if (key == "position") {
                ReadData(value, object.m_Position);
            } else if (key == "rotation") {
                ReadData(value, object.m_Euler);
            } else if (key == "scale") {
                ReadData(value, object.m_Scale);
            }
        }
        if (const Value* rect = node.Find("rect")) {
            // Reads the i-th pair of a flat list: pair(3) takes numbers 6 and 7, the anchored
            // position.
            const auto pair = [&numbers = rect->AsArray()](size_t i) {
                return Vec2(numbers.at(2 * i).AsFloat(), numbers.at(2 * i + 1).AsFloat());
            };
            object.SetAnchoring({pair(0), pair(1), pair(2), pair(3), pair(4)});
        }
        if (const Value* components = node.Find("components")) {
            for (const auto& [name, settings] : components->AsMap()) {
                const ComponentType* type = ComponentType::Find(name);
                if (!type)
                    throw DataError("no such component: " + name);
                m_Unbound.emplace_back(&Attach(object, *type), &settings);
            }
        }
    } catch (const DataError& error) {
        throw DataError(object.Path() + ": " + error.what());
    }
    if (const Value* children = node.Find("children")) {
        for (const Value& child : children->AsArray())
            Add(child, object);
    }
    return object;
}

Component& Assembly::Attach(Object& object, const ComponentType& type) {
    Component& component = *object.m_Components.emplace_back(type.create());
    component.m_Object = &object;
    return component;
}

// Adds the enabled flag to the component's own fields, so that reading data and cloning both cover
// it.
Fields Assembly::FieldsOf(Component& component) {
    Fields fields = Fields::Of(component);
    fields.Bind("enabled", component.m_Enabled);
    return fields;
}

void Assembly::BindFields() {
    for (const auto& [component, settings] : m_Unbound) {
        // Paths in the settings are resolved from this object, and errors name it.
        m_Subject = component->m_Object;
        try {
            FieldsOf(*component).Read(*settings, *this);
        } catch (const DataError& error) {
            throw DataError(m_Subject->Path() + ": " + TypeName(typeid(*component)) + "." + error.what());
        }
    }
}

// Finds the object a path means, seen from the subject: "." is the subject, ".." its parent,
// "@Name" a template, and "^" the nearest object, from the subject upwards, that the kind accepts.
// Any other path is searched outwards: the subject and what Find gives below it, then the same for
// its parent, and so on, so that the nearest match wins. Null means nothing was found.
Object* Assembly::Locate(const std::string& path, const ReferenceKind& kind) const {
    if (path == ".")
        return m_Subject;
    if (path == "..")
        return m_Subject->m_Parent;
    if (path.starts_with('@'))
        return templates::Find(path.substr(1));
    for (Object* scope = m_Subject; scope; scope = scope->m_Parent) {
        // Above a template's root lie only other templates.
        if (m_Purpose == Purpose::Template && !scope->m_Parent)
            break;
        // A root has no parent and is not matched by name, though "^" may still accept it.
        if (path == "^" ? kind.cast(*scope) != nullptr : scope->m_Name == path && scope->m_Parent)
            return scope;
        if (Object* found = path == "^" ? nullptr : scope->Find(path))
            return found;
    }
    return nullptr;
}

// A null reference gives an empty target, while a path that leads nowhere is an error. The
// exception is "^" in a template, which stays empty when no object above fits.
FieldContext::Target Assembly::Resolve(const Value& reference, const ReferenceKind& kind) {
    if (reference.IsNull())
        return {};
    const std::string& path = reference.AsString();
    Object* object = Locate(path, kind);
    if (!object && path == "^" && m_Purpose == Purpose::Template)
        return {};
    if (!object)
        throw DataError("nothing found for \"" + path + "\"");
    void* address = kind.cast(*object);
    if (!address)
        throw DataError(object->Path() + " has no component for an " + TypeName(kind.handleType));
    return {address, object->Token()};
}

// Unlike Resolve, answers a missing object or component with an empty target instead of an error.
FieldContext::Target Assembly::FindByName(std::string_view name, const ReferenceKind& kind) {
    Object* object = m_Subject->Find(name);
    void* address = object ? kind.cast(*object) : nullptr;
    return address ? Target{address, object->Token()} : Target();
}

Object& Assembly::Clone(const Object& original, Object& parent) {
    Assembly assembly(Purpose::Scene);
    Object& clone = assembly.CopyTree(original, parent);
    // Waits until the whole tree is copied: a field may refer to any object or component in it,
    // and Remap knows just those already listed.
    for (const auto& [from, to] : assembly.m_Copied)
        FieldsOf(*to).CopyFrom(FieldsOf(*from), assembly);
    Awaken({&clone});
    parent.NotifyChildrenChanged();
    return clone;
}

Object& Assembly::CopyTree(const Object& original, Object& parent) {
    // Taken first, as the parent may be the original itself.
    const std::vector<Object*> children = original.m_Children;
    Object& copy = *new Object(original.m_Name, &parent);
    copy.m_Active = original.m_Active;
    copy.m_Position = original.m_Position;
    copy.m_Euler = original.m_Euler;
    copy.m_Scale = original.m_Scale;
    if (original.m_HasOwnLayer)
        copy.SetLayer(original.m_Layer);
    if (original.m_Anchoring)
        copy.SetAnchoring(*original.m_Anchoring);

    m_CopyOf[&original] = &copy;
    for (const auto& component : original.m_Components)
        m_Copied.emplace_back(component.get(), &Attach(copy, ComponentType::Of(*component)));
    for (const Object* child : children) {
        // An object about to be destroyed is left out with all that is below it.
        if (!child->m_Doomed)
            CopyTree(*child, copy);
    }
    return copy;
}

namespace {

/// The first byte of the whole object that a component is a part of, which may begin before the component.
char* StartOf(Component* component) {
    // A cast to void* gives the start of the most derived object, whichever base the pointer is
    // to.
    void* start = dynamic_cast<void*>(component);
    return static_cast<char*>(start);
}

uintptr_t Numeric(const void* address) {
    return reinterpret_cast<uintptr_t>(address);
}

} // namespace

// Turns a reference into the original tree into one to the same place in the copy. With a
// component at 1000, its interface at 1016 and the copy at 5000, the result is 5016.
FieldContext::Target Assembly::Remap(Target original) {
    if (const auto object = m_CopyOf.find(original.address); object != m_CopyOf.end())
        return {object->second, object->second->Token()};
    // The address may be that of an interface inside a component: in the copy it lies at the same offset.
    for (const auto& [from, to] : m_Copied) {
        // Unsigned on purpose: an address before the start wraps round to a huge offset, so the
        // one comparison with the size rules out both sides.
        const uintptr_t offset = Numeric(original.address) - Numeric(StartOf(from));
        // The token has to match too, as an address alone does not tell whose life it was taken
        // in. Either token will do: Resolve hands out the object's, this method the component's.
        if ((from->Token() == original.life || from->m_Object->Token() == original.life) &&
            offset < ComponentType::Of(*from).size)
            return {StartOf(to) + offset, to->Token()};
    }
    // What lies outside the copied tree is shared with the original.
    return original;
}

// Each phase covers all roots before the next begins. Active flags come first because a created
// step may start a routine, which needs an active object; enabling comes last because a component
// does not go live before it is created.
void Assembly::Awaken(const std::vector<Object*>& roots) {
    for (Object* root : roots)
        root->UpdateActiveFlags();
    for (Object* root : roots)
        RunCreatedSteps(*root);
    for (Object* root : roots)
        root->SyncComponents();
}

// Goes depth first, so the steps of the children have run before those of their parent. The copied
// list allows a step to change the children.
void Assembly::RunCreatedSteps(Object& object) {
    for (Object* child : std::vector(object.m_Children))
        RunCreatedSteps(*child);
    // The size is read anew each time, so a component that a step adds to this object gets its
    // turn as well.
    for (size_t i = 0; i < object.m_Components.size(); ++i)
        object.m_Components[i]->Create();
}

} // namespace engine
