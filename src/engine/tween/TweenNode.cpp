/*
 * Plays tweens and nested sequences by seeking each to a time on its own clock. UpdateAll advances
 * the outermost nodes; Seek turns the time into a loop cycle and a place within it, and Show
 * applies the eased value there and seeks the steps, which are nodes too. Killing only sets a
 * flag, and UpdateAll sweeps the list after its loop. Callbacks may kill or restart a tween
 * midway, hence the repeated checks of the root.
 */
#include "engine/tween/TweenNode.h"

#include "engine/core/Errors.h"
#include "engine/core/Time.h"

#include <ranges>

namespace engine {
namespace {

/// A time before every start, for going back to the beginning.
constexpr float BeforeStart = -1;

std::vector<std::shared_ptr<TweenNode>> s_Playing;

} // namespace

// `begin` is kept for the first Show, so the start values are read when the tween begins to play,
// not here.
Tween TweenNode::Start(const Tracked* owner, float seconds, std::function<tween::Apply()> begin) {
    const auto& node = s_Playing.emplace_back(std::make_shared<TweenNode>());
    node->m_Owner = node->m_SecondOwner = owner->Token();
    node->m_Length = std::max(seconds, 0.0f);
    node->m_Begin = std::move(begin);
    return Tween(node);
}

void TweenNode::UpdateAll() {
    // Callbacks may start tweens, which grows the list and can move its storage. Hence the index,
    // and the count taken beforehand, which leaves new tweens to the next update.
    for (size_t i = 0, count = s_Playing.size(); i < count; ++i) {
        TweenNode& node = *s_Playing[i];
        if (node.IsAlive() && !node.m_Nested && !node.m_Paused && !node.m_Complete)
            node.Advance(node.m_Time + (node.m_RealTime ? UnscaledDeltaTime() : DeltaTime()));
    }
    std::erase_if(s_Playing, [](const auto& node) { return !node->IsAlive() || node->m_Nested; });
}

void TweenNode::KillAll(const Tracked* owner) {
    for (const auto& node : s_Playing) {
        if (!node->m_Nested && (node->m_Owner == owner->Token() || node->m_SecondOwner == owner->Token()))
            node->m_Killed = true;
    }
}

void TweenNode::DropAll() {
    s_Playing.clear();
}

bool TweenNode::IsAlive() const {
    return !m_Killed && m_Owner.IsAlive() && m_SecondOwner.IsAlive();
}

void TweenNode::AddStep(float start, const std::shared_ptr<TweenNode>& step) {
    if (!step)
        return;
    step->m_Nested = true;
    // Keeps the steps sorted by start, and those with equal starts in the order they were added.
    // Show relies on this.
    m_Steps.insert(std::ranges::upper_bound(m_Steps, start, {}, &Step::start), {start, step});
    m_Length = std::max(m_Length, start + step->TotalLength());
}

void TweenNode::Advance(double time) {
    const bool failed = !Guarded([&] { Seek(time, *this); });
    if (failed || (m_Complete && !m_KeepAlive))
        m_Killed = true;
}

void TweenNode::Seek(double time, const TweenNode& root) {
    const bool forward = time >= std::exchange(m_Time, time);
    const double played = time - m_Delay;
    // A finished step ignores the later times its sequence passes on, and one that never began has
    // nothing to take back.
    if (!IsAlive() || (m_Complete && forward) || (played < 0 && !m_Begun))
        return;
    m_Complete = false;
    if (played < 0) {
        m_Cycle = 0;
        if (!forward)
            Show(BeforeStart, root);
        return;
    }
    if (!std::exchange(m_Begun, true) && m_OnStart)
        m_OnStart();

    const bool ended = !IsEndless() && time >= TotalLength();
    // Three loops of 0.5 seconds end at 1.5 in cycle 2, at its full length, not in a cycle 3. In a
    // yoyo, 0.7 seconds is cycle 1 at place 0.2, shown as 0.3.
    const auto cycle = m_Length <= 0 ? 0 : ended ? std::max(m_Loops, 1) - 1 : static_cast<int64_t>(played / m_Length);
    const auto runsBack = [this](int64_t index) { return m_Loop == Tween::Loop::Yoyo && index % 2 == 1; };
    // Plays out the cycles that a long frame jumped over, so that the callbacks of their steps
    // still run.
    for (; m_Cycle < cycle; ++m_Cycle) {
        Show(runsBack(m_Cycle) ? BeforeStart : m_Length, root);
        if (m_Loop == Tween::Loop::Restart)
            Show(BeforeStart, root);
    }
    m_Cycle = cycle;
    const float place = ended ? m_Length : static_cast<float>(played - static_cast<double>(cycle) * m_Length);
    Show(runsBack(cycle) ? m_Length - place : place, root);

    if (forward && m_OnUpdate && root.IsAlive())
        m_OnUpdate();
    // A callback may have restarted it.
    m_Complete = ended && m_Time == time;
    // Calls a copy, so that the callback may set another OnComplete without destroying itself
    // while it runs.
    if (m_Complete && forward && m_OnComplete && root.IsAlive())
        std::function<void()>{m_OnComplete}();
}

void TweenNode::Show(float place, const TweenNode& root) {
    if (!root.IsAlive())
        return;
    // With a length of 0, place 0 already means the end and only a negative place the start, which
    // is why rewinding goes below zero.
    const float progress = Eased(m_Ease, place < 0 ? 0 : m_Length > 0 ? place / m_Length : 1);
    if (m_Begin && !m_Apply)
        m_Apply = m_Begin();
    if (m_Apply)
        m_Apply(progress);

    // Easing a sequence bends the clock of its steps: with out-quad and a length of 2, place 1
    // becomes 1.5. A negative place must stay negative to rewind them.
    if (m_Ease != Ease::Linear && place > 0)
        place = progress * m_Length;
    const auto seek = [&](const Step& step) {
        // Rounding must not keep a step from ending with its sequence.
        const float length = step.node->TotalLength();
        if (root.IsAlive())
            step.node->Seek(place >= step.start + length ? std::max(length, place - step.start) : place - step.start,
                            root);
    };
    // Rewinding visits the steps in reverse, so that where two change the same value, the earlier
    // one restores it last.
    if (place >= std::exchange(m_Place, place))
        std::ranges::for_each(m_Steps, seek);
    else
        std::ranges::for_each(std::views::reverse(m_Steps), seek);
}

} // namespace engine
