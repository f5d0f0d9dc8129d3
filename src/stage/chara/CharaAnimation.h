#pragma once

#include "stage/chara/TriggerAnimation.h"

/// A character's motions and its facing. Characters are drawn facing left, and face right by a negative x scale.
/// Every `onComplete` is called when its motion has played through or been left, unless the character is gone by then.
class CharaAnimation : public TriggerAnimation {
public:
    using Id = engine::AnimatorId;
    using Clip = engine::AnimationClip;

    static constexpr Id StateIdle = engine::ToAnimatorId("Idle");
    static constexpr Id StateWalk = engine::ToAnimatorId("Walk");
    static constexpr Id StateJump = engine::ToAnimatorId("Jump");
    static constexpr Id StateFall = engine::ToAnimatorId("Fall");
    static constexpr Id StateClimb = engine::ToAnimatorId("Climb");
    static constexpr Id StateBack = engine::ToAnimatorId("Back");
    static constexpr Id StateAttack = engine::ToAnimatorId("Attack");
    static constexpr Id StateHang = engine::ToAnimatorId("Hang");
    static constexpr Id StateDown = engine::ToAnimatorId("Down");
    static constexpr Id StateRecover = engine::ToAnimatorId("Recover");
    static constexpr Id StateDying = engine::ToAnimatorId("Dying");
    static constexpr Id StateDrift = engine::ToAnimatorId("Drift");
    static constexpr Id StateRolling = engine::ToAnimatorId("Rolling");
    static constexpr Id StateExtra = engine::ToAnimatorId("Extra");
    static constexpr std::array StateClips = {engine::ToAnimatorId("Clip01"), engine::ToAnimatorId("Clip02")};

    static constexpr Id TriggerIdle = engine::ToAnimatorId("ToIdle");
    static constexpr Id TriggerWalk = engine::ToAnimatorId("ToWalk");
    static constexpr Id TriggerJump = engine::ToAnimatorId("ToJump");
    static constexpr Id TriggerFall = engine::ToAnimatorId("ToFall");
    static constexpr Id TriggerClimb = engine::ToAnimatorId("ToClimb");
    static constexpr Id TriggerBack = engine::ToAnimatorId("ToBackWalk");
    static constexpr Id TriggerAttack = engine::ToAnimatorId("ToAttack");
    static constexpr Id TriggerHang = engine::ToAnimatorId("ToHang");
    static constexpr Id TriggerDown = engine::ToAnimatorId("ToDown");
    static constexpr Id TriggerRecover = engine::ToAnimatorId("ToRecover");
    static constexpr Id TriggerDying = engine::ToAnimatorId("ToDying");
    static constexpr Id TriggerDrift = engine::ToAnimatorId("ToDrift");
    static constexpr Id TriggerRolling = engine::ToAnimatorId("ToRolling");
    static constexpr Id TriggerExtra = engine::ToAnimatorId("ToExtra");
    static constexpr std::array TriggerClips = {engine::ToAnimatorId("ToClip01"), engine::ToAnimatorId("ToClip02")};

    /// The placeholders in the two clip states. They are used in turn, so a new clip never replaces the playing one.
    static constexpr std::array<std::string_view, 2> ClipNames = {"clip@empty1", "clip@empty2"};

    void Bind(engine::Fields& fields) override;

    bool IsRight() const { return GetObject().LocalScale().x < 0; }
    bool IsLeft() const { return !IsRight(); }
    void SetIsRight(bool isRight);

    void ChangeState(Id trigger, engine::Callback<> onComplete = {}) { Fire(trigger, std::move(onComplete)); }
    void ToIdle() { ChangeState(TriggerIdle); }
    void ToWalk() { ChangeState(TriggerWalk); }
    void ToBackWalk() { ChangeState(TriggerBack); }
    void ToJump() { ChangeState(TriggerJump); }
    void ToFall() { ChangeState(TriggerFall); }
    void ToHang() { ChangeState(TriggerHang); }
    void ToDown() { ChangeState(TriggerDown); }
    void ToAttack(engine::Callback<> onComplete = {}) { ChangeState(TriggerAttack, std::move(onComplete)); }
    void ToRecover(engine::Callback<> onComplete = {}) { ChangeState(TriggerRecover, std::move(onComplete)); }
    void ToDying(engine::Callback<> onComplete = {}) { ChangeState(TriggerDying, std::move(onComplete)); }
    void ToExtra(engine::Callback<> onComplete = {}) { ChangeState(TriggerExtra, std::move(onComplete)); }
    /// These two set their trigger only from another state.
    void KeepIdle();
    void KeepWalking();
    /// Starts the state at once, without a trigger.
    void PlayState(Id state, engine::Callback<> onComplete = {});

    float timeAnimationTotal() const { return stateInfo().length; }
    float timeAnimationNow() const { return stateInfo().length * stateInfo().normalizedTime; }
    bool IsPlayAnimation() const { return animator() && animator()->Speed() != 0; }
    void StopAnimation();
    void PlayAnimation();

    // One-off clips. Without a clip the present slot plays again; an index outside the clip list does nothing.
    void SetClip(const Clip& clip);
    void ToClip(const Clip* clip, engine::Callback<> onComplete = {});
    void ToClip(int clipIndex, engine::Callback<> onComplete = {});
    void PlayClip(const Clip* clip, engine::Callback<> onComplete = {});
    void PlayClip(int clipIndex, engine::Callback<> onComplete = {});
    /// Plays another clip in place of one of the controller's own.
    void ChangeClip(std::string_view clipName, const Clip& clip);
    void ChangeClip(int clipIndex, const Clip& clip);
    void ChangeClip(int srcClipIndex, int destClipIndex);

    /// Exchanges the controller; none puts the first one back.
    void SetAnimation(const engine::AnimatorController* controller);
    /// Puts the bones back into the pose that they were created in.
    void RestoreBones();

protected:
    void OnCreated() override;

private:
    engine::Routine AwaitState(Id state, engine::Callback<> onComplete);
    const Clip* ClipAt(int index) const;

    std::vector<engine::ClipField> m_Clips;
    const engine::AnimatorController* m_BackupController = nullptr;
    size_t m_LastClip = 0;
    float m_BackupAnimSpeed = 1;
};
