#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// A started routine, with the routines it is waiting on. The engine's own; game code holds a `RoutineHandle`.
class RoutineTask {
public:
    static RoutineHandle Start(Component& owner, Routine routine);
    static void ResumeAll();
    static void DropAll();

    RoutineTask(Component& owner, Routine routine);

    bool IsRunning() const;
    void Stop() { m_Stopped = true; }
    void WaitFor(Wait wait, std::coroutine_handle<> waiting);

private:
    bool IsDue() const;
    void Resume();

    Handle<Component> m_Owner;
    uint32_t m_Epoch;
    Routine m_Routine;
    std::coroutine_handle<> m_Waiting;
    Wait m_Wait;
    int64_t m_WaitFrame = 0;
    bool m_Stopped = false;
};

} // namespace engine
