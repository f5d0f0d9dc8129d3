#pragma once

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Shader;
class Value;

/// How something is drawn: a shader and the values of its parameters. A plain value, so every renderer has its own.
///
/// The built-in shaders all batch together, whatever their values:
///   sprite (the default), lit, additive,
///   character ("_Overlay", "_Blend", "_OLOverlay", "_OLBlend"; lit),
///   button ("_Enable", "_Focus", "_Close", "_Blink"),
///   tile ("_Locked").
/// Any other name is a file of content/shaders/, whose uniforms are its parameters.
class Material {
public:
    Material();
    /// Throws for an unknown shader.
    explicit Material(std::string_view shader);
    /// A shader's name, or a map of `shader` and parameter values. Throws for an unknown shader or parameter.
    static Material FromData(const Value& data);

    bool operator==(const Material&) const = default;

    const Shader& GetShader() const { return *m_Shader; }
    bool Has(std::string_view parameter) const;

    /// Setting a parameter that the shader lacks does nothing; reading one gives zero.
    void SetFloat(std::string_view parameter, float value);
    void SetVector(std::string_view parameter, Vec4 value);
    void SetColor(std::string_view parameter, Color value);
    void SetTexture(std::string_view parameter, const Texture& value);
    float GetFloat(std::string_view parameter) const;
    Vec4 GetVector(std::string_view parameter) const;
    Color GetColor(std::string_view parameter) const;
    Texture GetTexture(std::string_view parameter) const;

    /// In every shader file, a global value takes the place of the parameter of that name.
    static void SetGlobalFloat(std::string_view name, float value);
    static void SetGlobalVector(std::string_view name, Vec4 value);
    /// `fallback` while it has not been set.
    static Vec4 GlobalVector(std::string_view name, Vec4 fallback = Vec4(0));
    /// Global switches. "NO_OUTLINE" turns off the coloured outline of characters.
    static void SetKeyword(std::string_view keyword, bool on);
    static bool IsKeywordOn(std::string_view keyword);

private:
    struct Setting {
        Vec4 value{0};
        Texture texture;
        bool operator==(const Setting&) const = default;
    };

    Setting Get(std::string_view parameter) const;

    const Shader* m_Shader;
    /// In the order of the shader's parameters.
    std::vector<Setting> m_Settings;
};

} // namespace engine
