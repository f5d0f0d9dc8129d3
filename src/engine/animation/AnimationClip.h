#pragma once

#include "engine/animation/Curve.h"

#include <string>

namespace engine {

/// Keyframed offsets from a rig's rest pose (see docs/animation.md). Clips are loaded once and never change or go away.
struct AnimationClip {
    enum class Channel { X, Y, Angle, ScaleX, ScaleY, Show, Count };

    struct Track {
        std::string bone;
        Channel channel;
        Curve curve;
    };

    std::string name;
    float length = 1;
    bool loop = false;
    std::vector<Track> tracks;
};

} // namespace engine
