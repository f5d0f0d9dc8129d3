#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class RoutineTask;

/// What a routine waits for. The routine goes on in a later frame, after that frame's frame steps.
struct Wait {
    enum class Clock { Game, Real };

    Clock clock = Clock::Real;
    double deadline = 0;
    std::function<bool()> condition;

    bool await_ready() const { return condition && condition(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiting) {
        Suspend(*waiting.promise().task, waiting);
    }
    void await_resume() const {}

private:
    void Suspend(RoutineTask& task, std::coroutine_handle<> waiting);
};

Wait NextFrame();
Wait Seconds(float gameSeconds);
Wait RealSeconds(float seconds);
/// Does not wait when the condition already holds; otherwise tests it once a frame.
Wait Until(std::function<bool()> condition);

/// Work spread over frames. It does nothing until a component starts it or another routine awaits it; an error ends
/// it and reaches the routine that awaits it.
///
/// Write routines as member or free functions that take their arguments **by value**: a reference argument or a
/// lambda's captures are gone after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        RoutineTask* task = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr error;

        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> ended) const noexcept {
                return ended.promise().caller;
            }
        };

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : m_Frame(std::exchange(other.m_Frame, {})) {}
    ~Routine() {
        if (m_Frame)
            m_Frame.destroy();
    }

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> caller) const {
        m_Frame.promise().task = caller.promise().task;
        m_Frame.promise().caller = caller;
        return m_Frame;
    }
    void await_resume() const {
        if (m_Frame.promise().error)
            std::rethrow_exception(m_Frame.promise().error);
    }

private:
    friend class RoutineTask;
    using Frame = std::coroutine_handle<promise_type>;

    explicit Routine(Frame frame) : m_Frame(frame) {}

    Frame m_Frame;
};

/// Refers to a started routine, and reads as false once that has ended or been stopped. Dropping it stops nothing.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineTask> task) : m_Task(std::move(task)) {}

    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    /// A routine that stops itself runs on to its next wait.
    void Stop();

private:
    std::weak_ptr<RoutineTask> m_Task;
};

} // namespace engine
