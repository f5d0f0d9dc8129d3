#pragma once

#include "engine/animation/Animator.h"

/// Steers an animator by triggers, of which only the newest is ever pending.
class TriggerAnimation : public engine::Component {
public:
    /// Real seconds after which a trigger that the controller does not follow is given up on.
    static constexpr float StateChangeWaitTimeUp = 2.0f;

    void Bind(engine::Fields& fields) override;

    /// The one that the template names, or else the first on or below this object; none if there is no such one.
    engine::Animator* animator() const { return m_Animator; }
    engine::AnimatorStateInfo stateInfo() const;
    engine::AnimatorId stateHash() const { return stateInfo().id; }
    bool IsState(engine::AnimatorId state) const { return stateHash() == state; }
    engine::AnimatorId LastTrigger() const { return m_LastTrigger; }

protected:
    void OnCreated() override;
    /// `onComplete` is called once the state that the trigger leads to has played through or been left.
    void Fire(engine::AnimatorId trigger, engine::Callback<> onComplete);
    /// Until that state has played through or been left.
    engine::Wait StateEnd(engine::AnimatorId state) const;

private:
    engine::Routine AwaitTrigger(engine::Callback<> onComplete);

    engine::Handle<engine::Animator> m_Animator;
    engine::AnimatorId m_LastTrigger = 0;
};

/// The animation of a prop, such as a bow or a treasure chest.
class GenericAnimation : public TriggerAnimation {
public:
    void SetTrigger(engine::AnimatorId trigger, engine::Callback<> onComplete = {}) {
        Fire(trigger, std::move(onComplete));
    }
};
