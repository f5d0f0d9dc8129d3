#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

struct AnimationClip;

/// Names a state or a trigger. 0 names nothing.
using AnimatorId = uint32_t;

constexpr AnimatorId ToAnimatorId(std::string_view name) {
    AnimatorId hash = 2166136261u;
    for (const char letter : name)
        hash = (hash ^ static_cast<uint8_t>(letter)) * 16777619u;
    return hash;
}

/// The states that an animator can be in. Controllers are loaded once and never change or go away.
struct AnimatorController {
    struct State {
        AnimatorId id = 0;
        /// Leads here from any other state that does not ignore it.
        AnimatorId trigger = 0;
        const AnimationClip* clip = nullptr;
        float blendTime = 0;
        std::vector<AnimatorId> ignoredTriggers;
    };

    /// Never empty; the first is the default.
    std::vector<State> states;
};

} // namespace engine
