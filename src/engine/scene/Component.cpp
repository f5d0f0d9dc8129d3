/*
 * Turns changes of a component's state into its steps, each run through Guarded. Create must come
 * before enabling takes effect, as SyncEnabled treats a component not yet created as not live.
 */
#include "engine/scene/Component.h"

#include "engine/core/Errors.h"
#include "engine/routine/RoutineTask.h"
#include "engine/scene/World.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
    m_Enabled = enabled;
    SyncEnabled();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return m_Object->IsActiveInHierarchy() ? RoutineTask::Start(*this, std::move(routine)) : RoutineHandle();
}

void Component::Create() {
    if (!std::exchange(m_Created, true))
        Guarded([this] { OnCreated(); });
}

void Component::SyncEnabled() {
    const bool live = m_Created && IsActiveAndEnabled();
    // Stored before the step runs, so a nested call finds the new state and does not repeat it.
    if (std::exchange(m_Live, live) == live)
        return;
    if (live)
        World::Current().Enlist(*this);
    Guarded([&] { live ? OnEnabled() : OnDisabled(); });
}

} // namespace engine
