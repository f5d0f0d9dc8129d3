/*
 * Keeps one table of component classes that both scene data and clones draw on. `Add` fills it,
 * then `Find` looks an entry up by its text name and `Of` by the class of a live component.
 */
#include "engine/scene/ComponentType.h"

#include "engine/core/Errors.h"

#include <stdexcept>
#include <typeindex>
#include <unordered_map>

namespace engine {
namespace {

struct Registry {
    std::unordered_map<std::string_view, ComponentType> byName;
    std::unordered_map<std::type_index, const ComponentType*> byType;
};

// Built on the first call, so it exists even when a static initialiser of another source file
// registers first.
Registry& Types() {
    static Registry registry;
    return registry;
}

} // namespace

bool ComponentType::Add(const ComponentType& type) {
    const auto [entry, isNew] = Types().byName.emplace(type.name, type);
    if (!isNew)
        throw std::logic_error("two components are called " + std::string(type.name));
    // The entry's address stays good, since an `unordered_map` does not move its elements when it
    // grows.
    Types().byType.emplace(*type.type, &entry->second);
    return true;
}

const ComponentType* ComponentType::Find(std::string_view name) {
    const auto found = Types().byName.find(name);
    return found != Types().byName.end() ? &found->second : nullptr;
}

const ComponentType& ComponentType::Of(const Component& component) {
    // `typeid` gives the most derived class, so a registered base does not stand in for its
    // subclass.
    const auto found = Types().byType.find(typeid(component));
    if (found == Types().byType.end())
        throw std::logic_error(TypeName(typeid(component)) + " is not a registered component");
    return *found->second;
}

} // namespace engine
