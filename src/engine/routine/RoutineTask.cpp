/*
 * Owns the started routines and resumes those whose wait is over. Start runs a routine up to its
 * first wait; WaitFor then records the wait and the innermost coroutine to resume, which ResumeAll
 * checks on later passes.
 */
#include "engine/routine/RoutineTask.h"

#include "engine/core/Errors.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// A frame is freed only by ResumeAll's sweep, when none is on the stack: that is what lets a routine stop itself.
std::vector<std::shared_ptr<RoutineTask>> s_Tasks;

} // namespace

// m_Waiting is read from m_Routine, which must therefore stay declared before it.
RoutineTask::RoutineTask(Component& owner, Routine routine)
    : m_Owner(&owner), m_Epoch(owner.m_RoutineEpoch), m_Routine(std::move(routine)), m_Waiting(m_Routine.m_Frame) {
    m_Routine.m_Frame.promise().task = this;
}

RoutineHandle RoutineTask::Start(Component& owner, Routine routine) {
    const auto task = s_Tasks.emplace_back(std::make_shared<RoutineTask>(owner, std::move(routine)));
    task->Resume();
    return RoutineHandle(task);
}

void RoutineTask::ResumeAll() {
    // A resumed routine may start others and so grow the list: hence the index, and the count
    // taken beforehand.
    for (size_t i = 0, count = s_Tasks.size(); i < count; ++i) {
        RoutineTask& task = *s_Tasks[i];
        bool due = false;
        if (task.IsRunning() && !Guarded([&] { due = task.IsDue(); }))
            task.Stop();
        if (due)
            task.Resume();
    }
    std::erase_if(s_Tasks, [](const auto& task) { return !task->IsRunning(); });
}

void RoutineTask::DropAll() {
    s_Tasks.clear();
}

bool RoutineTask::IsRunning() const {
    // A change of the owner's epoch ends the routines started before it.
    return !m_Stopped && m_Owner && m_Owner->m_RoutineEpoch == m_Epoch;
}

void RoutineTask::WaitFor(Wait wait, std::coroutine_handle<> waiting) {
    m_Wait = std::move(wait);
    m_Waiting = waiting;
    m_WaitFrame = FrameCount();
}

bool RoutineTask::IsDue() const {
    const double now = m_Wait.clock == Wait::Clock::Game ? GameTime() : RealTime();
    // A wait begun in frame 7 is due in frame 8 at the earliest.
    return FrameCount() > m_WaitFrame && now >= m_Wait.deadline && (!m_Wait.condition || m_Wait.condition());
}

void RoutineTask::Resume() {
    m_Waiting.resume();
    if (m_Routine.m_Frame.done()) {
        m_Stopped = true;
        // Rethrows the error that the routine ended with, for Guarded to handle.
        Guarded([this] { m_Routine.await_resume(); });
    }
}

} // namespace engine
