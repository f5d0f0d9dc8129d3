/*
 * Runs jobs on up to two threads and brings their results back to the main one. `Run` queues a
 * job, `Work` takes it, and its follow-up or its error goes through `Post` to the list that
 * `RunPosted` empties. One mutex guards the queues and the count of running jobs, and no job or
 * posted call runs while it is held.
 */
#include "engine/platform/Workers.h"

#include "engine/core/Errors.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

namespace engine::workers {
namespace {

constexpr size_t MaxThreads = 2;

struct Pool {
    std::mutex mutex;
    std::condition_variable_any changed;
    std::deque<std::function<void()>> queued;
    std::vector<std::function<void()>> posted;
    int running = 0;
    bool lockstep = false;
    // Last, so that the threads are joined before the rest goes.
    std::vector<std::jthread> threads;
} s_Pool;

void Work(const std::stop_token& stop) {
    std::unique_lock lock(s_Pool.mutex);
    // The wait ends with false once a stop is requested and the queue is empty; jobs still queued
    // would run first.
    while (s_Pool.changed.wait(lock, stop, [] { return !s_Pool.queued.empty(); })) {
        auto job = std::move(s_Pool.queued.front());
        s_Pool.queued.pop_front();
        ++s_Pool.running;
        lock.unlock();
        // The temporary destroys the job and its captures before the lock is taken again, so their
        // destructors may call `Run` or `Post`.
        std::exchange(job, {})();
        lock.lock();
        --s_Pool.running;
        s_Pool.changed.notify_all();
    }
}

} // namespace

void Run(std::function<void()> job, Callback<> then) {
    const std::scoped_lock lock(s_Pool.mutex);
    s_Pool.queued.emplace_back([job = std::move(job), then = std::move(then)]() mutable {
        try {
            job();
            Post([then = std::move(then)] { then(); });
        } catch (...) {
            Post([error = std::current_exception()] { std::rethrow_exception(error); });
        }
    });
    // In lockstep one thread keeps the jobs in their order.
    if (s_Pool.threads.size() < (s_Pool.lockstep ? 1 : MaxThreads))
        s_Pool.threads.emplace_back(Work);
    s_Pool.changed.notify_all();
}

void Post(std::function<void()> call) {
    const std::scoped_lock lock(s_Pool.mutex);
    s_Pool.posted.push_back(std::move(call));
}

void SetLockstep(bool lockstep) {
    s_Pool.lockstep = lockstep;
}

void RunPosted() {
    std::unique_lock lock(s_Pool.mutex);
    if (s_Pool.lockstep)
        s_Pool.changed.wait(lock, [] { return s_Pool.queued.empty() && s_Pool.running == 0; });
    // Taking the whole list lets a call post another without a deadlock; that one waits for the
    // next round.
    const auto calls = std::exchange(s_Pool.posted, {});
    lock.unlock();
    for (const auto& call : calls)
        Guarded(call);
}

void Stop() {
    {
        const std::scoped_lock lock(s_Pool.mutex);
        s_Pool.queued.clear();
    }
    // Joins the threads, which need the mutex to finish, so it must be free here. Running jobs can
    // post until then, hence the second clearing.
    s_Pool.threads.clear();
    const std::scoped_lock lock(s_Pool.mutex);
    s_Pool.posted.clear();
}

} // namespace engine::workers
