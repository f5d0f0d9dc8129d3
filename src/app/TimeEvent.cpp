/*
 * Runs waits either as routines or as a tween timer. Both countdowns share one loop and differ
 * only in the clock function they pass to it.
 */
#include "app/TimeEvent.h"

#include "app/SingletonBase.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"

namespace TimeEvent {
namespace {

/// Owns the delayed calls, which belong to no object.
struct Timers : SingletonBase<Timers> {};

engine::Routine Countdown(float wait, OnCountdownEvent report, float (*frameTime)()) {
    for (float rest = wait; rest > 0;) {
        // The clamp makes a long last frame land on 0. With a wait of 1 and frames of 0.4, the
        // reports are about 0.6, 0.2 and 0, then the closing 0.
        rest = std::clamp(rest - frameTime(), 0.0f, rest);
        report(rest / wait);
        co_await engine::NextFrame();
    }
    report(0);
}

} // namespace

engine::Routine ToCountdown(float wait, OnCountdownEvent onCountdownEvent) {
    return Countdown(wait, std::move(onCountdownEvent), &engine::DeltaTime);
}

engine::Routine ToCountdownUnscale(float wait, OnCountdownEvent onCountdownEvent) {
    return Countdown(wait, std::move(onCountdownEvent), &engine::UnscaledDeltaTime);
}

engine::Routine DelayAction(float wait, engine::Callback<> onAction) {
    // Testing before waiting means that a wait of 0 or less acts without giving up a frame.
    for (; wait > 0; wait -= engine::DeltaTime())
        co_await engine::NextFrame();
    onAction();
}

engine::Routine DelayActionUnscaled(float wait, engine::Callback<> onAction) {
    co_await engine::RealSeconds(wait);
    onAction();
}

void DelayCall(float wait, engine::Callback<> onAction) {
    // A wait of 0.0005 gives 0.5 here, so the action runs before `DelayCall` returns.
    if (wait * 1000 < 1)
        return onAction();
    engine::tween::Delay(&Timers::Instance(), wait, std::move(onAction)).OnRealTime();
}

} // namespace TimeEvent
