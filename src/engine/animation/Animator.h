#pragma once

#include "engine/animation/Animations.h"
#include "engine/animation/Skeleton.h"
#include "engine/scene/Component.h"

namespace engine {

struct AnimatorStateInfo {
    AnimatorId id = 0;
    /// Seconds.
    float length = 0;
    /// 1 at the end of the clip, and growing on from there whether or not the clip loops.
    float normalizedTime = 0;
};

/// Plays the states of a controller on the bones below its object, on game time (see docs/animation.md). Without a
/// controller it does nothing.
class Animator : public Component {
public:
    void Bind(Fields& fields) override;

    const AnimatorController* Controller() const { return m_Controller; }
    /// Starts in its default state.
    void SetController(const AnimatorController* controller);
    /// Plays `clip` wherever the controller has the clip named `original`. A change starts over in the default state.
    void SetOverride(std::string_view original, const AnimationClip& clip);

    /// Stays pending until an update follows it.
    void SetTrigger(AnimatorId trigger);
    void ResetTrigger(AnimatorId trigger);
    /// Starts that state at once; does nothing when the controller has no such state.
    void Play(AnimatorId state);
    AnimatorStateInfo State() const;

    float Speed() const { return m_Speed; }
    void SetSpeed(float speed) { m_Speed = speed; }

    /// One update: follows a pending trigger, lets the time pass and poses the bones.
    void Advance(float seconds);
    /// Puts the bones at rest, until the next update.
    void RestorePose() { m_Skeleton.Rest(); }

protected:
    void OnCreated() override;

private:
    using ControllerState = AnimatorController::State;

    void OnAnimate() override;
    void FollowTrigger();
    void Enter(const ControllerState& state);
    const AnimationClip* ClipFor(const AnimationClip* original) const;

    ControllerField m_Controller;
    float m_Speed = 1;
    std::vector<std::pair<const AnimationClip*, const AnimationClip*>> m_Overrides;
    std::vector<AnimatorId> m_Triggers;

    const ControllerState* m_State = nullptr;
    const AnimationClip* m_Clip = nullptr;
    double m_Time = 0;
    Skeleton m_Skeleton;
};

} // namespace engine
