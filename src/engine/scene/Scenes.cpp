/*
 * Forwards the free functions for scenes and templates to the current World, so they throw while
 * there is no runtime; only listing templates goes straight to the resources.
 */
#include "engine/scene/Scenes.h"

#include "engine/platform/Resources.h"
#include "engine/scene/World.h"

namespace engine {

scenes::Operation scenes::Load(std::string name, Role role) {
    return World::Current().RequestLoad(std::move(name), role);
}
scenes::Operation scenes::Unload(std::string_view name) {
    return World::Current().RequestUnload(name);
}
Object* scenes::Find(std::string_view name) {
    return World::Current().FindScene(name);
}
std::string scenes::ActiveName() {
    return World::Current().activeScene;
}
void scenes::SetActive(std::string_view name) {
    World::Current().activeScene = name;
}
std::vector<Object*> scenes::All() {
    return World::Current().Scenes();
}

Object* templates::Find(std::string_view name) {
    return World::Current().FindTemplate(name);
}

std::vector<std::string> templates::List(std::string_view file) {
    const std::string folder = "Templates/" + std::string(file);
    std::vector<std::string> names = resources::List(folder);
    // The listed names carry the folder: "Templates/Maps/hills" listed for "Maps" becomes "hills",
    // the extra 1 being the slash.
    for (std::string& name : names)
        name.erase(0, folder.size() + 1);
    return names;
}

} // namespace engine
