/*
 * Carries out the operations of a tween handle on the node behind it. Those that change something
 * go through With, which skips a node that is gone or dead. The setters only store values for the
 * node to read as it plays, the sequence functions place steps through AddStep, and Restart and
 * Complete move the node's clock at once through Advance.
 */
#include "engine/tween/TweenNode.h"

namespace engine {

// The change runs at once or not at all, so it may capture arguments by reference. The lock keeps
// the node in existence meanwhile.
template <class Change>
Tween Tween::With(Change change) const {
    if (const auto node = m_Node.lock(); node && node->IsAlive())
        change(*node);
    return *this;
}

Tween Tween::SetEase(Ease ease) const {
    return With([&](TweenNode& node) { node.m_Ease = ease; });
}
Tween Tween::SetDelay(float seconds) const {
    return With([&](TweenNode& node) { node.m_Delay = seconds; });
}

Tween Tween::SetLoops(int count, Loop loop) const {
    return With([&](TweenNode& node) {
        node.m_Loops = count;
        node.m_Loop = loop;
    });
}

Tween Tween::OnRealTime(bool real) const {
    return With([&](TweenNode& node) { node.m_RealTime = real; });
}
Tween Tween::KeepAlive() const {
    return With([](TweenNode& node) { node.m_KeepAlive = true; });
}
// There is one slot for this owner, so a second call replaces the first.
Tween Tween::BindTo(const Tracked* owner) const {
    return With([&](TweenNode& node) { node.m_SecondOwner = owner->Token(); });
}
Tween Tween::OnStart(std::function<void()> callback) const {
    return With([&](TweenNode& node) { node.m_OnStart = std::move(callback); });
}
Tween Tween::OnUpdate(std::function<void()> callback) const {
    return With([&](TweenNode& node) { node.m_OnUpdate = std::move(callback); });
}
Tween Tween::OnComplete(std::function<void()> callback) const {
    return With([&](TweenNode& node) { node.m_OnComplete = std::move(callback); });
}

// The start is stored before AddStep lengthens the sequence, so that Join can find it. Steps of
// 0.1 and 0.2 seconds start at 0 and 0.1, and a Join then starts at 0.1 too.
Tween Tween::Append(const Tween& step) const {
    return With([&](TweenNode& node) { node.AddStep(node.m_LastAppendedAt = node.m_Length, step.m_Node.lock()); });
}

Tween Tween::Join(const Tween& step) const {
    return With([&](TweenNode& node) { node.AddStep(node.m_LastAppendedAt, step.m_Node.lock()); });
}
Tween Tween::Insert(float atSeconds, const Tween& step) const {
    return With([&](TweenNode& node) { node.AddStep(atSeconds, step.m_Node.lock()); });
}

// Counts as appended: a Join after it starts together with the interval.
Tween Tween::AppendInterval(float seconds) const {
    return With([&](TweenNode& node) {
        node.m_LastAppendedAt = node.m_Length;
        node.m_Length += std::max(seconds, 0.0f);
    });
}

Tween Tween::AppendCallback(std::function<void()> callback) const {
    return With([&](TweenNode& node) {
        const auto step = std::make_shared<TweenNode>();
        step->m_Owner = step->m_SecondOwner = node.m_Owner;
        step->m_OnComplete = std::move(callback);
        node.AddStep(node.m_LastAppendedAt = node.m_Length, step);
    });
}

Tween Tween::Pause() const {
    return With([](TweenNode& node) { node.m_Paused = true; });
}
Tween Tween::Play() const {
    return With([](TweenNode& node) { node.m_Paused = false; });
}

void Tween::Restart() const {
    With([](TweenNode& node) {
        // Seeking to before the start puts back the start values of a tween that has begun. The
        // clock then goes to 0 without a seek, so the delay runs again.
        node.Advance(-1);
        node.m_Time = 0;
        node.m_Paused = false;
    });
}

void Tween::Complete() const {
    With([](TweenNode& node) {
        if (!node.IsEndless() && !node.m_Complete)
            node.Advance(node.TotalLength());
    });
}

void Tween::Kill() const {
    With([](TweenNode& node) { node.m_Killed = true; });
}

// A finished tween without KeepAlive counts as dead here even inside its own OnComplete. With
// still reaches it there, so that callback can restart it.
bool Tween::IsAlive() const {
    const auto node = m_Node.lock();
    return node && node->IsAlive() && (node->m_KeepAlive || !node->m_Complete);
}

bool Tween::IsPlaying() const {
    const auto node = m_Node.lock();
    return node && node->IsAlive() && !node->m_Paused && !node->m_Complete;
}

double Tween::Elapsed() const {
    const auto node = m_Node.lock();
    return node && node->IsAlive() ? node->m_Time : 0;
}

} // namespace engine
