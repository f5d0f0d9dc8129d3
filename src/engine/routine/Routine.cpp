/*
 * Makes the waits that routines await and lets a handle query or stop its task. An awaited wait
 * moves itself into the task, which later decides when it is over.
 */
#include "engine/routine/Routine.h"

#include "engine/core/Time.h"
#include "engine/routine/RoutineTask.h"

namespace engine {

void Wait::Suspend(RoutineTask& task, std::coroutine_handle<> waiting) {
    task.WaitFor(std::move(*this), waiting);
}

Wait NextFrame() {
    return {};
}
Wait Seconds(float gameSeconds) {
    // An absolute time: 3 seconds asked for at 12 end at 15.
    return {Wait::Clock::Game, GameTime() + gameSeconds, {}};
}
Wait RealSeconds(float seconds) {
    return {Wait::Clock::Real, RealTime() + seconds, {}};
}
Wait Until(std::function<bool()> condition) {
    return {Wait::Clock::Real, 0, std::move(condition)};
}

bool RoutineHandle::IsRunning() const {
    const auto task = m_Task.lock();
    return task && task->IsRunning();
}

void RoutineHandle::Stop() {
    if (const auto task = std::exchange(m_Task, {}).lock())
        task->Stop();
}

} // namespace engine
