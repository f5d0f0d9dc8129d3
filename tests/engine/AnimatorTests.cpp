/*
 * Plays clips from a small JSON sample on a two-object rig and checks the pose and state after
 * exact amounts of time. The fixture registers the sample as a resource before it asks for the
 * controller, because the controller is looked up by name in that resource. Tests then drive the
 * animator directly with Advance, or through a frame of the runtime, and read the arm's transform
 * and the current state.
 */
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/core/Value.h"
#include "engine/platform/Resources.h"
#include "engine/scene/Runtime.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

constexpr AnimatorId Idle = ToAnimatorId("Idle"), Swing = ToAnimatorId("Swing"), Busy = ToAnimatorId("Busy");
constexpr AnimatorId ToIdle = ToAnimatorId("ToIdle"), ToSwing = ToAnimatorId("ToSwing"),
                     ToBusy = ToAnimatorId("ToBusy");

// Positions are divided by ppu, so a y of 10 moves the arm by 1 unit. The rig has no bone called
// "absent", and a clip that names one must still play.
constexpr const char* Sample = R"({"ppu": 10,
  "clips": {
    "idle": {"length": 1, "loop": true, "bones": {"arm": {"y": [0, [10, "linear"]]}, "absent": {"x": 1}}},
    "swing": {"length": 0.5, "bones": {"arm": {"angle": {"0": 0, "0.1": 80, "0.4": 90, "0.5": 90}}}},
    "slow": {"use": "swing", "length": 2},
    "circular": {"use": "circular"},
    "misspelt": {"bones": {"arm": {"angel": 1}}}},
  "controllers": {"rig": {"blend": 0, "states": {
    "Idle": "idle", "Swing": "swing", "Busy": {"clip": "clip@empty1", "ignores": ["ToSwing"]}}}}})";

class Animating : public testing::Test {
protected:
    Animating() {
        resources::Override(animations::ResourceName("sample"), Sample);
        // A rest pose other than zero shows whether a clip adds to it or replaces it.
        arm.SetLocalPosition({0, 2, 0});
        animator.SetController(&animations::Controller("sample/rig"));
    }

    Runtime runtime;
    Object& rig = Object::Create("rig");
    Object& arm = Object::Create("arm", &rig);
    Animator& animator = rig.Add<Animator>();
};

} // namespace

TEST_F(Animating, LoopsOnTopOfTheRestPoseAndRewritesItsBones) {
    // Two loops and a quarter: the arm is at its rest height 2 plus a quarter of 1 unit.
    animator.Advance(2.25f);
    EXPECT_FLOAT_EQ(animator.State().normalizedTime, 2.25f);
    EXPECT_FLOAT_EQ(arm.LocalPosition().y, 2.25f);
    arm.SetLocalAngle(30);
    // The idle clip has no angle key, yet the angle set from outside is put back to rest, even
    // when no time passes.
    animator.Advance(0);
    EXPECT_EQ(arm.LocalAngle(), 0);
}

TEST_F(Animating, SmoothKeysNeverOvershoot) {
    animator.Play(Swing);
    // Runs to 1.5 times the clip's length, so the flat stretch between the two keys of 90 and the
    // hold after the end are covered too.
    for (float last = 0; animator.State().normalizedTime < 1.5f; last = arm.LocalAngle()) {
        animator.Advance(0.01f);
        EXPECT_GE(arm.LocalAngle(), last);
    }
    EXPECT_EQ(arm.LocalAngle(), 90);
}

TEST_F(Animating, ATriggerWaitsUntilAStateTakesIt) {
    SetTimeScale(0);
    animator.SetTrigger(ToBusy);
    EXPECT_EQ(animator.State().id, Idle);
    runtime.Step();
    EXPECT_EQ(animator.State().id, Busy) << "also while time is stopped";

    // Busy ignores ToSwing, but the trigger is kept and not dropped.
    animator.SetTrigger(ToSwing);
    animator.SetTrigger(ToBusy);
    animator.Advance(0.5f);
    EXPECT_EQ(animator.State().id, Busy);
    EXPECT_EQ(animator.State().normalizedTime, 0.5f);

    animator.ResetTrigger(ToBusy);
    animator.SetTrigger(ToIdle);
    // The first call leaves Busy for Idle; the second lets Idle take the ToSwing that has been
    // waiting since Busy.
    animator.Advance(0);
    animator.Advance(0);
    EXPECT_EQ(animator.State().id, Swing);
}

TEST_F(Animating, OnlyAChangedOverrideStartsOver) {
    animator.Play(Swing);
    // Setting the clip that already plays counts as no change, so the state stays.
    animator.SetOverride("sample/swing", animations::Clip("sample/swing"));
    EXPECT_EQ(animator.State().id, Swing);
    animator.SetOverride("sample/swing", animations::Clip("sample/slow"));
    EXPECT_EQ(animator.State().id, Idle);
    animator.Play(Swing);
    // "slow" stretches the keys of "swing" from 0.5 to 2 seconds, so the key at 0.1 is reached at
    // 0.1 * 4 = 0.4.
    animator.Advance(0.4f);
    EXPECT_FLOAT_EQ(arm.LocalAngle(), 80);
}

TEST_F(Animating, RefusesWhatMakesNoSense) {
    for (const char* name : {"sample/circular", "sample/misspelt", "sample/unknown", "nowhere/idle"})
        EXPECT_THROW(animations::Clip(name), DataError) << name;
}
