#pragma once

#include "engine/scene/Component.h"

/// In a component's source file, at namespace scope: lets scene data name the class, and clones copy it.
#define REGISTER_COMPONENT(Class)                                                                                      \
    [[maybe_unused]] static const bool IsRegistered##Class = ::engine::ComponentType::Register<Class>(#Class)

namespace engine {

/// A registered component class.
struct ComponentType {
    std::string_view name;
    const std::type_info* type;
    size_t size;
    std::unique_ptr<Component> (*create)();
    /// Whether a component is of this class or derives from it.
    bool (*isBaseOf)(const Component& component);

    static const ComponentType* Find(std::string_view name);
    /// Throws for a component whose class is not registered.
    static const ComponentType& Of(const Component& component);

    template <std::derived_from<Component> T>
    static bool Register(std::string_view name) {
        return Add({name, &typeid(T), sizeof(T), [] { return std::unique_ptr<Component>(new T()); },
                    [](const Component& component) { return dynamic_cast<const T*>(&component) != nullptr; }});
    }

private:
    static bool Add(const ComponentType& type);
};

} // namespace engine
