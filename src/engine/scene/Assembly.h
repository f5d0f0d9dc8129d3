#pragma once

#include "engine/scene/Fields.h"

#include <unordered_map>

namespace engine {

/// Puts object trees together, from baked data or as clones: first all objects and components, then their fields, and
/// only then their steps. Bad data is a `DataError` that names the object and the field.
///
/// A baked node is {name, active, layer, position, rotation, scale, rect, components: {Class: {field: value}},
/// children}, where rect lists anchor min, anchor max, pivot, anchored position and size delta.
class Assembly final : FieldContext {
public:
    enum class Purpose { Scene, Template };

    static void BuildScene(const Value& roots, Object& scene);
    /// Builds the scene and drops it again, without running any of its steps.
    static void CheckScene(std::string name, const Value& roots);
    static Object& Clone(const Object& original, Object& parent);

    explicit Assembly(Purpose purpose) : m_Purpose(purpose) {}
    /// `node` must outlive `BindFields`.
    Object& Add(const Value& node, Object& parent);
    void BindFields();

private:
    Target Resolve(const Value& reference, const ReferenceKind& kind) override;
    Target FindByName(std::string_view name, const ReferenceKind& kind) override;
    Target Remap(Target original) override;

    void AddAll(const Value& roots, Object& scene);
    Object* Locate(const std::string& path, const ReferenceKind& kind) const;
    Object& CopyTree(const Object& original, Object& parent);
    static Component& Attach(Object& object, const ComponentType& type);
    static Fields FieldsOf(Component& component);
    static void Awaken(const std::vector<Object*>& roots);
    static void RunCreatedSteps(Object& object);

    Purpose m_Purpose;
    Object* m_Subject = nullptr;
    std::vector<std::pair<Component*, const Value*>> m_Unbound;
    std::vector<std::pair<Component*, Component*>> m_Copied;
    std::unordered_map<const void*, Object*> m_CopyOf;
};

} // namespace engine
