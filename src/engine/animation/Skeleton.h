#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Object.h"

#include <array>

namespace engine {

/// The bones of one rig that clips have moved so far, with their rest poses. Every one of them is rewritten by each
/// `Pose`, so whatever is added on top of the animation lasts for one frame.
class Skeleton {
public:
    /// Makes `clip` the one that `Pose` samples, and the present pose the one that it fades from.
    void Begin(const AnimationClip& clip, Object& rig);
    /// A `weight` below 1 mixes the clip with the pose it began from.
    void Pose(float time, float weight);
    void Rest();

private:
    using Offsets = std::array<float, static_cast<size_t>(AnimationClip::Channel::Count)>;

    struct Bone {
        Handle<Object> object;
        Vec3 restPosition, restEuler, restScale;
        bool restActive;
        bool isShownByClips;
        Offsets now, from;

        Offsets Rest() const { return {0, 0, 0, 1, 1, restActive ? 1.0f : 0.0f}; }
        void Write() const;
    };

    struct Link {
        const Curve* curve;
        uint16_t bone;
        uint16_t channel;
    };

    struct Binding {
        const AnimationClip* clip;
        std::vector<Link> links;
    };

    Binding Bind(const AnimationClip& clip, Object& rig);

    std::vector<Bone> m_Bones;
    std::vector<Binding> m_Bindings;
    size_t m_Current = 0;
};

} // namespace engine
