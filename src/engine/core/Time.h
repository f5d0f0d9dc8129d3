#pragma once

#include <cstdint>

namespace engine {

/// The frame's length on the game clock: the unscaled length times the time scale it began with. During a fixed step
/// it is `FixedDeltaTime`.
float DeltaTime();
float UnscaledDeltaTime();
inline constexpr float FixedDeltaTime = 0.02f;

/// Seconds since the start on the game clock, and on the unscaled one. The wall clock is the platform's.
double GameTime();
double RealTime();
/// The game time that the running fixed step has reached; outside one, the game time.
double StepTime();
int64_t FrameCount();

float TimeScale();
void SetTimeScale(float scale);

/// For the runtime, which alone moves the clocks.
namespace clocks {

void Reset();
void BeginFrame(float unscaledDelta);
/// Enters the next fixed step that the game clock has reached; when there is none, leaves fixed time and answers false.
bool NextFixedStep();

} // namespace clocks

} // namespace engine
