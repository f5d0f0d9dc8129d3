#pragma once

#include "engine/scene/Component.h"

/// Scenes are loaded next to one another, by name, from the baked content. Requests are carried out at the start of
/// the next frame.
namespace engine::scenes {

/// A load or unload in progress.
class Operation {
public:
    explicit Operation(std::shared_ptr<const bool> done) : m_Done(std::move(done)) {}
    /// A load is done once the scene's first-active steps have run, or when there turns out to be no such scene.
    bool IsDone() const { return *m_Done; }

private:
    std::shared_ptr<const bool> m_Done;
};

/// An overlay never receives the objects that are created without a parent.
enum class Role { Main, Overlay };

Operation Load(std::string name, Role role = Role::Main);
/// Done at once when no such scene is loaded; of two with one name the older goes.
Operation Unload(std::string_view name);

/// The object that holds the scene's roots; none while it is not loaded.
Object* Find(std::string_view name);
/// The first scene loaded, until another is named.
std::string ActiveName();
void SetActive(std::string_view name);

/// The objects of all scenes, oldest first, beginning with the one that holds what is kept across scenes.
std::vector<Object*> All();

/// The first such component on an active object of any scene.
template <class T>
T* FindComponent() {
    for (const Object* scene : All()) {
        if (T* found = scene->GetInChildren<T>())
            return found;
    }
    return nullptr;
}

} // namespace engine::scenes

/// Templates are baked object trees that exist only to be cloned: they are in no scene and none of their steps run.
namespace engine::templates {

/// "Prefabs/Guards/knight"; none when there is no such template.
Object* Find(std::string_view name);
/// The names of all templates of one file, such as "World/HexMaps/mapHexes", without that prefix.
std::vector<std::string> List(std::string_view file);

} // namespace engine::templates
