#pragma once

#include "engine/core/Callback.h"
#include "engine/tween/Ease.h"

namespace engine {

class TweenNode;

/// Refers to a change over time, or to a sequence of them, made by the functions of Tweens.h. It plays from the next
/// tween update on, also while its owner is inactive, and dies with its owner or at its end. Dropping the reference
/// stops nothing, and every operation on a dead or empty one does nothing.
///
///     tween::Sequence(this)
///         .Append(tween::LocalScale(box, Vec3(1.2f), 0.1f))
///         .Join(tween::Fade(*label, 0, 0.1f).SetEase(Ease::Linear))
///         .AppendCallback([this] { Hide(); })
///         .OnRealTime();
///
/// The callbacks belong to the tween's owner, so they may capture it.
class Tween {
public:
    enum class Loop { Restart, Yoyo };
    static constexpr int Endless = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<TweenNode> node) : m_Node(std::move(node)) {}

    /// Out-quad unless set; a sequence as a whole is linear.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, Loop loop = Loop::Restart) const;
    /// Steps of a sequence follow the sequence's clock.
    Tween OnRealTime(bool real = true) const;
    /// Stays after its end, so that `Restart` can replay it.
    Tween KeepAlive() const;
    /// Dies with this owner as well as with its target.
    Tween BindTo(const Tracked* owner) const;
    Tween OnStart(std::function<void()> callback) const;
    Tween OnUpdate(std::function<void()> callback) const;
    Tween OnComplete(std::function<void()> callback) const;

    // Sequences. A step is set up in full before it is added, and from then on plays only as part of the sequence.
    Tween Append(const Tween& step) const;
    /// Starts together with the step appended last.
    Tween Join(const Tween& step) const;
    Tween Insert(float atSeconds, const Tween& step) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(std::function<void()> callback) const;

    Tween Pause() const;
    Tween Play() const;
    /// Goes back to the start values it first read, and plays.
    void Restart() const;
    /// Jumps to the end, running the callbacks on the way. An endless one stays as it is.
    void Complete() const;
    void Kill() const;

    bool IsAlive() const;
    bool IsPlaying() const;
    /// How long it has played on its clock, its delay included: a tween made this frame has played nothing until the
    /// next tween update, wherever in the frame it was made. Zero for a dead or empty one.
    double Elapsed() const;
    explicit operator bool() const { return IsAlive(); }

private:
    template <class Change>
    Tween With(Change change) const;

    std::weak_ptr<TweenNode> m_Node;
};

} // namespace engine
