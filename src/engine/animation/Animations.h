#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"

namespace engine {

class Value;

/// The baked clips and controllers, by their names ("biped/walk"), each read when first asked for. A name that is
/// unknown, or data that makes no sense, throws `DataError`. Main thread only.
namespace animations {

const AnimationClip& Clip(const std::string& name);
const AnimatorController& Controller(const std::string& name);

/// The resource that holds the clips and controllers of one file.
std::string ResourceName(std::string_view file);

} // namespace animations

/// A field that names a clip, or none.
struct ClipField {
    const AnimationClip* clip = nullptr;

    static ClipField FromData(const Value& name);
    operator const AnimationClip*() const { return clip; }
};

/// A field that names a controller, or none.
struct ControllerField {
    const AnimatorController* controller = nullptr;

    static ControllerField FromData(const Value& name);
    operator const AnimatorController*() const { return controller; }
};

} // namespace engine
