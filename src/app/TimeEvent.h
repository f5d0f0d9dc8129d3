#pragma once

#include "engine/core/Callback.h"
#include "engine/routine/Routine.h"

/// Countdowns and delayed actions. The routines do nothing until they are started or awaited.
namespace TimeEvent {

/// Receives the share of the time that is left.
using OnCountdownEvent = engine::Callback<float>;

/// Reports on every frame, falling to 0, and reports 0 once more as it ends. A wait of 0 or less reports one 0.
engine::Routine ToCountdown(float wait, OnCountdownEvent onCountdownEvent);
engine::Routine ToCountdownUnscale(float wait, OnCountdownEvent onCountdownEvent);

engine::Routine DelayAction(float wait, engine::Callback<> onAction);
engine::Routine DelayActionUnscaled(float wait, engine::Callback<> onAction);

/// A timer on real time that needs no active object. Less than a millisecond acts at once.
void DelayCall(float wait, engine::Callback<> onAction);

} // namespace TimeEvent
