#pragma once

#include <memory>

namespace engine {

class World;

/// The running engine without its window: the scene tree, the clocks and the frame. There is one at a time, and all
/// objects, routines and tweens end with it. A frame is drawn, if at all, after its `Step`.
class Runtime {
public:
    /// A longer frame counts as this long.
    static constexpr float MaxDelta = 0.1f;

    Runtime();
    ~Runtime();

    void Step(float unscaledDelta = 1.0f / 60);
    /// Steps at 60 frames a second for that much real time.
    void Run(float seconds);

    /// Going to the background and coming back, each with its change of focus.
    void Suspend();
    void Resume();

private:
    std::unique_ptr<World> m_World;
};

} // namespace engine
