#pragma once

#include "engine/core/Callback.h"

/// The few threads beside the main one, and the way back from them.
namespace engine::workers {

/// Queues `job` for a worker thread. `then` runs on the main thread at the start of a later frame, unless its owner has
/// gone. An error in the job is reported in place of `then`.
void Run(std::function<void()> job, Callback<> then);

/// From any thread: runs `call` on the main thread at the start of the next frame.
void Post(std::function<void()> call);

/// Makes each frame wait for all queued jobs first, so that a script plays the same way every time.
void SetLockstep(bool lockstep);

// For the runtime.
void RunPosted();
/// Drops what is queued and waits for what is running.
void Stop();

} // namespace engine::workers
