#pragma once

#include <vector>

namespace engine {

class GlTextures;
class Material;
struct Shader;

/// A shader file, compiled inside shaders/Frame.glsl.
class GlProgram {
public:
    /// Throws with the compiler's message.
    explicit GlProgram(const Shader& shader);
    GlProgram(const GlProgram&) = delete;
    ~GlProgram();

    /// Makes it current with the values of a material of its shader. Texture unit 0 is left active, for "_MainTex".
    void Use(const Material& material, GlTextures& textures) const;

private:
    unsigned m_Id = 0;
    int m_ScreenSize = -1;
    /// In the order of the shader's parameters.
    std::vector<int> m_Locations;
};

} // namespace engine
