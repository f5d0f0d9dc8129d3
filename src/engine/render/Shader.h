#pragma once

#include "engine/core/Math.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Material;

/// The values of a built-in shader, in the form that vertices carry so that they never break a batch.
struct Look {
    /// Multiplies the picture.
    Vec3 tint{1};
    /// Added to it.
    Vec3 glow{0};
    /// How much of its colour is drained, 0 to 1.
    float grey = 0;
    /// The colour its ink takes, and how much.
    Vec4 outline{0};
    bool additive = false;
};

/// What is known of a shader without compiling it. Shaders last as long as the process.
struct Shader {
    struct Parameter {
        enum class Type { Float, Vector, Texture };

        std::string name;
        Type type = Type::Float;
        Vec4 initial{0};
    };

    /// A built-in shader, or else the file shaders/<name>.glsl. Throws when there is neither.
    static const Shader& Named(std::string_view name);

    /// -1 when it has no such parameter.
    int IndexOf(std::string_view parameter) const;

    std::string name;
    std::vector<Parameter> parameters;
    /// Only built-in shaders have one.
    Look (*look)(const Material&) = nullptr;
    /// Only files have one.
    std::string source = {};
};

} // namespace engine
