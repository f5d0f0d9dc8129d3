/*
 * Fires animator triggers and, for a caller that wants to know, runs a routine that waits first
 * for the state to change and then for the new state to end.
 */
#include "stage/chara/TriggerAnimation.h"

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"

REGISTER_COMPONENT(GenericAnimation);

void TriggerAnimation::Bind(engine::Fields& fields) {
    BIND_OPTIONAL(m_Animator);
}

void TriggerAnimation::OnCreated() {
    if (!m_Animator)
        m_Animator = GetObject().GetInChildren<engine::Animator>(true);
}

engine::AnimatorStateInfo TriggerAnimation::stateInfo() const {
    return m_Animator ? m_Animator->State() : engine::AnimatorStateInfo();
}

void TriggerAnimation::Fire(engine::AnimatorId trigger, engine::Callback<> onComplete) {
    if (m_Animator) {
        // A trigger not yet consumed could otherwise still take effect after the new one.
        m_Animator->ResetTrigger(m_LastTrigger);
        m_Animator->SetTrigger(trigger);
    }
    m_LastTrigger = trigger;
    if (onComplete)
        StartRoutine(AwaitTrigger(std::move(onComplete)));
}

engine::Routine TriggerAnimation::AwaitTrigger(engine::Callback<> onComplete) {
    const engine::AnimatorId before = stateHash();
    const double giveUpTime = engine::RealTime() + StateChangeWaitTimeUp;
    // A trigger that leads back into the same state shows no change here, and waits out the full
    // time limit.
    co_await engine::Until([=, this] { return !IsState(before) || engine::RealTime() > giveUpTime; });
    co_await StateEnd(stateHash());
    onComplete();
}

engine::Wait TriggerAnimation::StateEnd(engine::AnimatorId state) const {
    return engine::Until([this, state] {
        const engine::AnimatorStateInfo now = stateInfo();
        return now.id == 0 || now.id != state || now.normalizedTime >= 1;
    });
}
