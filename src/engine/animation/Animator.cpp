/*
 * Runs the states of a controller and poses a skeleton with the clip of the current one. Each
 * Advance follows at most one pending trigger, then moves the clock and poses the bones. Every
 * change of state goes through Enter, which resets the clock and lets the skeleton fade from its
 * present pose. While m_State is null there is no controller, and advancing, playing and
 * overriding do nothing.
 */
#include "engine/animation/Animator.h"

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"

namespace engine {

REGISTER_COMPONENT(Animator);

void Animator::Bind(Fields& fields) {
    fields.Bind("controller", m_Controller);
    fields.Bind("speed", m_Speed);
}

void Animator::OnCreated() {
    SetController(m_Controller);
}

// Overrides and pending triggers are kept across the change and apply to the new controller as
// well.
void Animator::SetController(const AnimatorController* controller) {
    m_Controller = {controller};
    m_State = nullptr;
    if (controller)
        Enter(controller->states.front());
}

void Animator::SetOverride(std::string_view original, const AnimationClip& clip) {
    if (!m_State)
        return;
    const auto& states = Controller()->states;
    const auto holder = std::ranges::find_if(states, [&](const auto& state) { return state.clip->name == original; });
    // Setting the override that is already in effect must not restart the animation.
    if (holder == states.end() || ClipFor(holder->clip) == &clip)
        return;

    // Overrides are keyed by the clip, not the state, so one entry covers all states that share
    // the clip.
    std::erase_if(m_Overrides, [&](const auto& entry) { return entry.first == holder->clip; });
    m_Overrides.emplace_back(holder->clip, &clip);
    Enter(states.front());
    // No time passes, but a pending trigger can already be followed here.
    Advance(0);
}

const AnimationClip* Animator::ClipFor(const AnimationClip* original) const {
    for (const auto& [replaced, replacement] : m_Overrides) {
        if (replaced == original)
            return replacement;
    }
    return original;
}

void Animator::SetTrigger(AnimatorId trigger) {
    // Keeps each trigger in the list once; setting it again moves it to the back.
    ResetTrigger(trigger);
    m_Triggers.push_back(trigger);
}

void Animator::ResetTrigger(AnimatorId trigger) {
    std::erase(m_Triggers, trigger);
}

void Animator::Play(AnimatorId state) {
    if (!m_State)
        return;
    const auto& states = Controller()->states;
    if (const auto found = std::ranges::find(states, state, &ControllerState::id); found != states.end())
        Enter(*found);
}

AnimatorStateInfo Animator::State() const {
    if (!m_State)
        return {};
    // A clip of 2 seconds that has run for 3 gives 1.5.
    return {m_State->id, m_Clip->length, static_cast<float>(m_Time / m_Clip->length)};
}

void Animator::OnAnimate() {
    Advance(DeltaTime() * m_Speed);
}

void Animator::Advance(float seconds) {
    if (!m_State)
        return;
    FollowTrigger();
    m_Time += seconds;
    // At 5 seconds a looping clip of length 2 is sampled at 1. m_Time itself is not wrapped, so
    // the blend below does not start again with each loop.
    const auto time = static_cast<float>(m_Clip->loop ? std::fmod(m_Time, m_Clip->length) : m_Time);
    // With a blend time of 0.1, the weight is 0.25 after 0.025 seconds. A blend time of 0 goes
    // straight to 1 and is never divided by.
    m_Skeleton.Pose(time, m_Time < m_State->blendTime ? static_cast<float>(m_Time) / m_State->blendTime : 1);
}

// Earlier triggers come first. One that leads nowhere from the current state stays pending and may
// be followed from a later state.
void Animator::FollowTrigger() {
    for (const AnimatorId trigger : m_Triggers) {
        if (trigger == m_State->trigger || std::ranges::count(m_State->ignoredTriggers, trigger) > 0)
            continue;
        const auto& states = Controller()->states;
        if (const auto next = std::ranges::find(states, trigger, &ControllerState::trigger); next != states.end()) {
            ResetTrigger(trigger);
            Enter(*next);
            // Besides limiting an update to one transition, this leaves the loop whose vector
            // ResetTrigger has just changed.
            return;
        }
    }
}

void Animator::Enter(const ControllerState& state) {
    m_State = &state;
    m_Clip = ClipFor(state.clip);
    m_Time = 0;
    m_Skeleton.Begin(*m_Clip, GetObject());
}

} // namespace engine
