/*
 * Declares the one World behind the scene tree: its scenes, its template library, and the queues
 * that put work off to a set point of the frame. The public frame methods are meant to be called
 * in turn by the runtime's step. Phases and notices are passed as member pointers, so one private
 * routine serves each kind.
 */
#pragma once

#include "engine/core/Value.h"
#include "engine/scene/Scenes.h"

#include <array>
#include <map>

namespace engine {

/// The engine's own bookkeeping behind `Object`, `scenes` and `templates`. The runtime owns it; game code never sees
/// it.
class World {
public:
    World();
    ~World();

    /// Throws while there is no runtime.
    static World& Current();

    // Scenes and templates.
    scenes::Operation RequestLoad(std::string name, scenes::Role role);
    scenes::Operation RequestUnload(std::string_view name);
    Object* FindScene(std::string_view name) const;
    std::vector<Object*> Scenes() const;
    Object& KeptScene() const { return *m_Scenes.front().object; }
    Object& NewestMainScene() const;
    Object* FindTemplate(std::string_view name);
    std::string activeScene;

    // Objects and components.
    void Enlist(Component& component);
    // Only queues the object; it stays valid until the next DestroyDoomed.
    void Doom(Object& object) { m_Doomed.emplace_back(&object); }

    // The frame, in its order.
    void CarryOutSceneRequests();
    void RunFirstActiveSteps();
    void RunFixedSteps() { RunPhase(Component::Fixed, &Component::OnFixedUpdate); }
    void RunFrameSteps() { RunPhase(Component::Update, &Component::OnUpdate); }
    void RunAnimators() { RunPhase(Component::Animate, &Component::OnAnimate); }
    void RunLateSteps() { RunPhase(Component::Late, &Component::OnLateUpdate); }
    void DestroyDoomed();

    void NotifyPause(bool paused) { Broadcast(&Component::OnApplicationPause, paused); }
    void NotifyFocus(bool focused) { Broadcast(&Component::OnApplicationFocus, focused); }

private:
    struct LoadedScene {
        // Not owned through a smart pointer: DestroyDoomed deletes the object and drops the entry.
        Object* object;
        scenes::Role role;
    };

    Object& AddScene(std::string name, scenes::Role role);
    scenes::Operation Request(std::function<void()> work);
    void RunPhase(Component::Phase phase, void (Component::*step)());
    void Broadcast(void (Component::*notice)(bool), bool value);
    static void RunDestroyedSteps(Object& object);
    static void ExpireHandles(Object& object);

    // In order of loading, with the kept scene in front.
    std::vector<LoadedScene> m_Scenes;
    std::vector<std::pair<std::function<void()>, std::shared_ptr<bool>>> m_SceneRequests;
    // Parent of the template roots, and no entry in m_Scenes, so broadcasts pass it by.
    std::unique_ptr<Object> m_Library;
    // Points into the tree under m_Library.
    std::map<std::string, Object*, std::less<>> m_Templates;

    std::vector<Handle<Component>> m_Unstarted;
    // One list for each phase, indexed by the phase; m_ListedPhases in the component mirrors which
    // lists hold it.
    std::array<std::vector<Handle<Component>>, Component::PhaseCount> m_Phases;
    std::vector<Handle<Object>> m_Doomed;
};

} // namespace engine
