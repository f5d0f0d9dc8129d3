#pragma once

#include "engine/core/Callback.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"

namespace engine {

class Fields;

/// A behaviour of an object, which owns it. A class that scenes may name, or that gets cloned, is announced in its
/// source file with `REGISTER_COMPONENT` and lists its settings in `Bind` (see Fields.h). An error in a step ends that
/// step only.
class Component : public Tracked {
public:
    virtual ~Component() = default;

    Object& GetObject() const { return *m_Object; }
    /// A component of the same object.
    template <class T>
    T* Get() const {
        return m_Object->Get<T>();
    }

    bool IsEnabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return m_Enabled && m_Object->IsActiveInHierarchy(); }

    /// Runs the routine up to its first wait. It lives until it ends, is stopped, or the object is deactivated or
    /// destroyed. On an inactive object it does not start.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines() { ++m_RoutineEpoch; }

    /// Names the fields that scene data sets and that a clone copies. An override calls its base first.
    virtual void Bind(Fields&) {}

protected:
    /// Once, when all references of the scene or clone are bound, active or not. Children come before their parent.
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    /// Once, deferred: before the first frame step, and not while inactive or disabled.
    virtual void OnFirstActive() {}
    virtual void OnDisabled() {}
    /// Everything that goes in the same frame can still be reached.
    virtual void OnDestroyed() {}

    /// The size or pivot of the object's rectangle has changed.
    virtual void OnRectChanged() {}
    /// A child has come, gone, changed its place in the order, its active flag or its size.
    virtual void OnChildrenChanged() {}
    /// The object, or one of its ancestors, has been given another parent.
    virtual void OnParentChanged() {}

    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}

private:
    friend class Assembly;
    friend class Object;
    friend class RoutineTask;
    friend class World;

    enum Phase : uint8_t { Fixed, Update, Animate, Late, PhaseCount };

    // The frame's steps, in order, while active and enabled. A component is not asked again for one that it does not
    // override, which is why overrides cannot call these.
    virtual void OnFixedUpdate() { Skip(Fixed); }
    virtual void OnUpdate() { Skip(Update); }
    virtual void OnAnimate() { Skip(Animate); }
    virtual void OnLateUpdate() { Skip(Late); }

    void Skip(Phase phase) { m_WantedPhases &= ~(1 << phase); }
    void Create();
    void SyncEnabled();

    Object* m_Object = nullptr;
    uint32_t m_RoutineEpoch = 0;
    uint8_t m_WantedPhases = (1 << PhaseCount) - 1;
    uint8_t m_ListedPhases = 0;
    bool m_Enabled = true;
    bool m_Created = false;
    bool m_Live = false;
    bool m_Started = false;
};

/// Clones the object of `original` and answers the copy of that component.
template <std::derived_from<Component> T>
T& Clone(const T& original, Object* parent) {
    return *original.GetObject().Clone(parent).template Get<T>();
}

} // namespace engine
