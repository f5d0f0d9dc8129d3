/*
 * Checks the timing of tweens, alone and in sequences, by running the clock and reading the
 * object's position and the number of callbacks. Moves are linear, so a position halfway through a
 * time is simply halfway along the path.
 */
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/scene/Runtime.h"
#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class Tweens : public testing::Test {
protected:
    Tween MoveTo(float x, float seconds) {
        return tween::LocalMove(object, tween::Axis::X, x, seconds).SetEase(Ease::Linear);
    }
    float X() const { return object.LocalPosition().x; }

    Runtime runtime;
    Object& object = Object::Create("owner");
    int calls = 0;
};

TEST_F(Tweens, InASequenceReadTheirStartAsTheyBegin) {
    tween::Sequence(&object)
        .Append(MoveTo(10, 1))
        .Join(tween::LocalScale(object, Vec3(2), 0.5f))
        .AppendCallback([this] { object.SetLocalPosition({20, 0, 0}); })
        .AppendInterval(0.5f)
        .Append(tween::Sequence(&object).Append(MoveTo(30, 1)))
        .OnComplete([this] { ++calls; });
    runtime.Run(0.5f);
    EXPECT_NEAR(X(), 5, 0.01f);
    runtime.Run(1.5f);
    // At 2 s the nested move, which began at 1.5 s, is halfway from 20 to 30. Had it read its
    // start when it was built, it would be at 15.
    EXPECT_NEAR(X(), 25, 0.01f);
    EXPECT_EQ(object.LocalScale(), Vec3(2));
    runtime.Run(1);
    EXPECT_EQ(X(), 30);
    EXPECT_EQ(calls, 1);
}

TEST_F(Tweens, LoopBackAndForthOrFromTheStart) {
    const Tween yoyo = tween::Sequence(&object)
                           .Append(MoveTo(4, 0.5f))
                           .Append(MoveTo(10, 0.5f))
                           .SetLoops(Tween::Endless, Tween::Loop::Yoyo);
    runtime.Run(1.75f);
    // A pass takes 1 s. At 1.75 s the second one runs backwards and stands where the first was at
    // 0.25 s, halfway to 4; at 2.75 s the third is halfway from 4 to 10.
    EXPECT_NEAR(X(), 2, 0.01f);
    runtime.Run(1);
    EXPECT_NEAR(X(), 7, 0.01f);
    yoyo.Kill();

    tween::Sequence(&object).AppendCallback([this] { ++calls; }).AppendInterval(0.1f).SetLoops(3);
    runtime.Run(1);
    EXPECT_EQ(calls, 3);
}

TEST_F(Tweens, ThatAreKeptCanBeReplayed) {
    const Tween kept =
        tween::Sequence(&object).Append(MoveTo(10, 0.5f)).AppendCallback([this] { ++calls; }).KeepAlive();
    runtime.Run(1);
    kept.Restart();
    EXPECT_EQ(X(), 0);
    runtime.Run(0.25f);
    EXPECT_NEAR(X(), 5, 0.01f);
    // Completing jumps to the end and still runs the callbacks on the way, hence the second call.
    kept.Complete();
    EXPECT_EQ(X(), 10);
    EXPECT_EQ(calls, 2);
}

TEST_F(Tweens, OfNoLengthEndAtTheNextUpdateEvenInStoppedTime) {
    SetTimeScale(0);
    MoveTo(3, 0).OnComplete([this] { ++calls; });
    EXPECT_EQ(calls, 0);
    runtime.Step();
    EXPECT_EQ(X(), 3);
    EXPECT_EQ(calls, 1);
}

TEST_F(Tweens, RunWhileInactiveAndDieWithTheirObject) {
    object.SetActive(false);
    MoveTo(-10, 1);
    const Tween later = MoveTo(10, 1).OnComplete([this] { ++calls; });
    runtime.Run(0.5f);
    // Both moves drive the same axis, and the one made later wins.
    EXPECT_GT(X(), 4);
    object.Destroy();
    runtime.Run(1);
    EXPECT_FALSE(later);
    EXPECT_EQ(calls, 0);
}

} // namespace
