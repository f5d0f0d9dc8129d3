/*
 * Owns the world and drives it one frame at a time. Step fixes the order: scene requests, posted
 * work and input, then the fixed, frame, animation and late steps, with routines and tweens
 * resumed in between. Destruction and layout close the frame, so layout sees what is left.
 */
#include "engine/scene/Runtime.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Workers.h"
#include "engine/routine/RoutineTask.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenNode.h"
#include "engine/widget/LayoutQueue.h"

namespace engine {

// A second runtime fails in World's constructor, before the clocks are touched.
Runtime::Runtime() : m_World(std::make_unique<World>()) {
    clocks::Reset();
}

Runtime::~Runtime() {
    workers::Stop();
    m_World.reset();
    RoutineTask::DropAll();
    TweenNode::DropAll();
    input::Reset();
    layout::Reset();
    clocks::Reset();
}

void Runtime::Step(float unscaledDelta) {
    // A stall of 0.5 seconds counts as 0.1, a negative delta as 0.
    clocks::BeginFrame(std::clamp(unscaledDelta, 0.0f, MaxDelta));
    m_World->CarryOutSceneRequests();
    workers::RunPosted();
    input::Dispatch();
    m_World->RunFirstActiveSteps();
    while (clocks::NextFixedStep()) {
        m_World->RunFixedSteps();
    }
    m_World->RunFrameSteps();
    RoutineTask::ResumeAll();
    TweenNode::UpdateAll();
    m_World->RunAnimators();
    m_World->RunLateSteps();
    m_World->RunFirstActiveSteps();
    m_World->DestroyDoomed();
    layout::Flush();
}

void Runtime::Run(float seconds) {
    for (long frames = std::lround(seconds * 60); frames > 0; --frames)
        Step();
}

void Runtime::Suspend() {
    m_World->NotifyFocus(false);
    m_World->NotifyPause(true);
}

void Runtime::Resume() {
    m_World->NotifyPause(false);
    m_World->NotifyFocus(true);
}

} // namespace engine
