/*
 * Checks when coroutines started on a component run, wait, stop and fail. The fixture's coroutines
 * add to `steps`, while each test moves time on through `runtime` and then reads the count or the
 * handle, which turns false once its routine has ended.
 */
#include "engine/core/Errors.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"
#include "engine/scene/Runtime.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class Routines : public testing::Test {
protected:
    Routine Count() {
        for (;; co_await NextFrame())
            ++steps;
    }

    // Both parameters are taken by value: the coroutine's frame keeps them, while the temporaries
    // passed in are gone by the time the wait is over.
    Routine After(Wait wait, std::function<void()> action) {
        co_await wait;
        action();
        ++steps;
        co_await Count();
    }

    Runtime runtime;
    Object& object = Object::Create("owner");
    Component& owner = object.Add<Component>();
    int steps = 0;
};

TEST_F(Routines, RunAtOnceSurviveDisablingAndDieWithDeactivation) {
    const RoutineHandle routine = owner.StartRoutine(Count());
    EXPECT_EQ(steps, 1);
    owner.SetEnabled(false);
    runtime.Step();
    EXPECT_EQ(steps, 2);

    object.SetActive(false);
    EXPECT_FALSE(owner.StartRoutine(Count()));
    object.SetActive(true);
    runtime.Step();
    EXPECT_FALSE(routine);
    EXPECT_EQ(steps, 2);
}

TEST_F(Routines, ThatDeactivateTheirOwnObjectRunOnToTheirNextWait) {
    owner.StartRoutine(After(NextFrame(), [this] { object.SetActive(false); }));
    runtime.Run(0.1f);
    // One step comes from `After` and one from the start of `Count`, whose first wait is never
    // resumed.
    EXPECT_EQ(steps, 2);
}

TEST_F(Routines, WaitOnTheClockTheyName) {
    bool game = false, real = false;
    SetTimeScale(0);
    owner.StartRoutine(After(Seconds(1), [&] { game = true; }));
    owner.StartRoutine(After(RealSeconds(1), [&] { real = true; }));
    runtime.Run(1.1f);
    EXPECT_TRUE(real && !game);
    SetTimeScale(10);
    // At ten times the speed, 0.15 s of real time is 1.5 s of game time, past the one second
    // awaited.
    runtime.Run(0.15f);
    EXPECT_TRUE(game);
}

TEST_F(Routines, EndWithTheErrorOfOneTheyAwait) {
    const auto outer = [](Routine inner) -> Routine {
        co_await inner;
        ADD_FAILURE() << "went on after the error";
    };
    const RoutineHandle routine =
        owner.StartRoutine(outer(After(NextFrame(), [] { throw std::runtime_error("boom"); })));
    runtime.Step();
    EXPECT_FALSE(routine);
    EXPECT_EQ(errors::Take(), std::vector<std::string>{"boom"});
}

} // namespace
