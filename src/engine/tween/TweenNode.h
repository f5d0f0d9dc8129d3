#pragma once

#include "engine/tween/Tweens.h"

namespace engine {

/// The state behind a `Tween`: a single change, a list of steps, or just a length of time. The engine's own.
class TweenNode {
public:
    static Tween Start(const Tracked* owner, float seconds, std::function<tween::Apply()> begin);
    static void UpdateAll();
    static void KillAll(const Tracked* owner);
    static void DropAll();

private:
    friend class Tween;

    struct Step {
        float start;
        std::shared_ptr<TweenNode> node;
    };

    bool IsAlive() const;
    bool IsEndless() const { return m_Loops < 0; }
    /// With the delay and all loops; an endless one counts a single loop.
    float TotalLength() const { return m_Delay + m_Length * static_cast<float>(std::max(m_Loops, 1)); }
    void AddStep(float start, const std::shared_ptr<TweenNode>& step);

    /// Moves to a time counted from the start of the delay. Going back runs no callbacks.
    void Seek(double time, const TweenNode& root);
    /// Shows a place within one loop.
    void Show(float place, const TweenNode& root);
    void Advance(double time);

    LifeToken m_Owner, m_SecondOwner;
    std::function<tween::Apply()> m_Begin;
    tween::Apply m_Apply;
    std::vector<Step> m_Steps;
    std::function<void()> m_OnStart, m_OnUpdate, m_OnComplete;

    Ease m_Ease = Ease::OutQuad;
    Tween::Loop m_Loop = Tween::Loop::Restart;
    int m_Loops = 1;
    float m_Length = 0, m_Delay = 0, m_LastAppendedAt = 0;
    bool m_RealTime = false, m_KeepAlive = false;

    double m_Time = 0;
    float m_Place = 0;
    int64_t m_Cycle = 0;
    bool m_Begun = false, m_Complete = false, m_Paused = false, m_Killed = false, m_Nested = false;
};

} // namespace engine
