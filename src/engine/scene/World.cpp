/*
 * Runs the life of scenes, templates and components. Scene requests wait in a queue until the
 * frame carries them out. Components are enlisted in lists, one for each phase, which RunPhase
 * walks and prunes. Destruction is put off as well: doomed objects gather until DestroyDoomed runs
 * their last steps and deletes them. The lists hold handles, which read as null once their target
 * has expired, so entries need no removal on deletion.
 */
#include "engine/scene/World.h"

#include "engine/core/Errors.h"
#include "engine/platform/Resources.h"
#include "engine/scene/Assembly.h"

#include <ranges>

namespace engine {
namespace {

World* s_Current = nullptr;

} // namespace

World::World() : m_Library(new Object("templates", nullptr)) {
    if (s_Current)
        throw std::logic_error("a runtime exists already");
    s_Current = this;
    // Must be the first scene added, as KeptScene takes the front of the list.
    AddScene("kept", scenes::Role::Main);
}

World::~World() {
    // The kept scene goes last: what is in the others may still call on it.
    while (!m_Scenes.empty()) {
        m_Scenes.back().object->Destroy();
        // Also removes the scene from m_Scenes, which is what ends this loop.
        DestroyDoomed();
    }
    m_Library.reset();
    s_Current = nullptr;
}

World& World::Current() {
    if (!s_Current)
        throw std::logic_error("objects need a runtime");
    return *s_Current;
}

Object& World::AddScene(std::string name, scenes::Role role) {
    auto* scene = new Object(std::move(name), nullptr);
    scene->m_ActiveInHierarchy = true;
    m_Scenes.push_back({scene, role});
    return *scene;
}

scenes::Operation World::Request(std::function<void()> work) {
    // The queue and the returned operation share one flag, so the caller sees it change when the
    // work has been carried out.
    return scenes::Operation(m_SceneRequests.emplace_back(std::move(work), std::make_shared<bool>(false)).second);
}

scenes::Operation World::RequestLoad(std::string name, scenes::Role role) {
    return Request([this, name = std::move(name), role] {
        // Without such a scene nothing is added, yet the request still ends as done.
        const auto json = resources::Read("Scenes/" + name);
        if (!json)
            return;
        if (activeScene.empty())
            activeScene = name;
        Assembly::BuildScene(Value::Parse(*json), AddScene(name, role));
    });
}

scenes::Operation World::RequestUnload(std::string_view name) {
    // The name is looked up now, so a scene whose load is still queued is not found. The handle
    // covers a scene that goes before its turn.
    const Handle<Object> scene = FindScene(name);
    if (!scene)
        return scenes::Operation(std::make_shared<bool>(true));
    return Request([this, scene] {
        if (scene)
            scene->Destroy();
        // At once rather than at the end of the frame, so the next request in the queue finds the
        // scene gone.
        DestroyDoomed();
    });
}

void World::CarryOutSceneRequests() {
    // Taking the whole queue first leaves requests made by this work for the next frame.
    for (const auto& [work, done] : std::exchange(m_SceneRequests, {})) {
        Guarded(work);
        RunFirstActiveSteps();
        *done = true;
    }
}

Object* World::FindScene(std::string_view name) const {
    const auto found = std::ranges::find(m_Scenes, name, [](const LoadedScene& scene) { return scene.object->Name(); });
    return found != m_Scenes.end() ? found->object : nullptr;
}

std::vector<Object*> World::Scenes() const {
    std::vector<Object*> objects;
    for (const LoadedScene& scene : m_Scenes)
        objects.push_back(scene.object);
    return objects;
}

Object& World::NewestMainScene() const {
    for (const LoadedScene& scene : std::views::reverse(m_Scenes)) {
        if (scene.role == scenes::Role::Main && !scene.object->m_Doomed)
            return *scene.object;
    }
    // Reached only when the kept scene is doomed too, as it is itself a main scene.
    return KeptScene();
}

Object* World::FindTemplate(std::string_view name) {
    if (const auto known = m_Templates.find(name); known != m_Templates.end())
        return known->second;
    // A miss is not remembered, so asking again reads again.
    const auto json = resources::Read("Templates/" + std::string(name));
    if (!json)
        return nullptr;
    // Known before its references are bound, as those may lead back to it.
    Assembly assembly(Assembly::Purpose::Template);
    const Value data = Value::Parse(*json);
    Object& root = assembly.Add(data, *m_Library);
    m_Templates.emplace(name, &root);
    assembly.BindFields();
    return &root;
}

void World::Enlist(Component& component) {
    if (!component.m_Started)
        m_Unstarted.emplace_back(&component);
    // Only phases not yet listed are added, so enlisting twice gives no second turn: wanted 0b101
    // with 0b001 listed leaves 0b100, the list at index 2.
    const int missing = component.m_WantedPhases & ~component.m_ListedPhases;
    for (int phase = 0; phase < Component::PhaseCount; ++phase) {
        if (missing & 1 << phase)
            m_Phases[phase].emplace_back(&component);
    }
    component.m_ListedPhases |= missing;
}

void World::RunFirstActiveSteps() {
    // A first step may enlist more components, hence the outer loop. Setting m_Started before the
    // call keeps a component that was enlisted twice to one first step; one that is not live is
    // dropped unstarted, and Enlist can add it again.
    while (!m_Unstarted.empty()) {
        for (Component* component : std::exchange(m_Unstarted, {})) {
            if (component && component->m_Live && !std::exchange(component->m_Started, true))
                Guarded([component] { component->OnFirstActive(); });
        }
    }
}

void World::RunPhase(Component::Phase phase, void (Component::*step)()) {
    RunFirstActiveSteps();
    auto& listed = m_Phases[phase];
    // By index: a step may enlist more components, which have their first turn in the next frame.
    for (size_t i = 0, count = listed.size(); i < count; ++i) {
        Component* component = listed[i];
        if (component && component->m_Live && component->m_Started)
            Guarded([&] { (component->*step)(); });
    }
    // Clearing the bit goes with leaving the list: were it left set, Enlist would take the
    // component for listed and it would get no more turns.
    std::erase_if(listed, [bit = 1 << phase](Component* component) {
        const bool stays = component && component->m_Live && (component->m_WantedPhases & bit);
        if (component && !stays)
            component->m_ListedPhases &= ~bit;
        return !stays;
    });
}

void World::DestroyDoomed() {
    while (!m_Doomed.empty()) {
        const auto doomed = std::exchange(m_Doomed, {});
        // All last steps run before anything is deleted, so they can still reach the other objects
        // of the batch. Steps that doom more objects fill the list for another round.
        for (Object* object : doomed) {
            if (object) {
                object->SetActive(false);
                RunDestroyedSteps(*object);
            }
        }
        for (Object* object : doomed) {
            // Null when the object was doomed twice or went with a parent earlier in this loop.
            if (!object)
                continue;
            ExpireHandles(*object);
            object->Detach();
            std::erase_if(m_Scenes, [object](const LoadedScene& scene) { return scene.object == object; });
            delete object;
        }
    }
}

void World::RunDestroyedSteps(Object& object) {
    for (size_t i = 0; i < object.m_Components.size(); ++i) {
        Component& component = *object.m_Components[i];
        // Cleared before the call, so a component has its last step only once.
        if (std::exchange(component.m_Created, false))
            Guarded([&] { component.OnDestroyed(); });
    }
    // A copy, as the steps may change the list of children.
    for (Object* child : std::vector(object.m_Children))
        RunDestroyedSteps(*child);
}

void World::ExpireHandles(Object& object) {
    object.Expire();
    for (const auto& component : object.m_Components)
        component->Expire();
    for (Object* child : object.m_Children)
        ExpireHandles(*child);
}

void World::Broadcast(void (Component::*notice)(bool), bool value) {
    for (const Object* scene : Scenes()) {
        for (Component* component : scene->GetAllInChildren<Component>())
            Guarded([&] { (component->*notice)(value); });
    }
}

} // namespace engine
