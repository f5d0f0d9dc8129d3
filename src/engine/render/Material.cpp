/*
 * Stores a material as a shader and a list of settings that runs parallel to the shader's
 * parameters, so one `IndexOf` serves both. The setters and getters all come down to `SetVector`,
 * `SetTexture` and `Get`, which check that index. Globals and keywords are shared by the whole
 * program and kept apart: reading a material's parameter gives its own value, not the global of
 * that name.
 */
#include "engine/render/Material.h"

#include "engine/render/Shader.h"
#include "engine/scene/Fields.h"

#include <map>
#include <set>

namespace engine {
namespace {

std::map<std::string, Vec4, std::less<>> s_Globals;
std::set<std::string, std::less<>> s_Keywords;

// Looked up at the first use and kept, so default materials made later skip the search by name.
const Shader& DefaultShader() {
    static const Shader& s_Shader = Shader::Named("sprite");
    return s_Shader;
}

/// A number, a colour, or a list of up to four numbers.
Vec4 ReadVector(const Value& data) {
    if (data.IsString()) {
        Color color;
        ReadData(data, color);
        return {color.r, color.g, color.b, color.a};
    }
    const Value::Array numbers = data.IsArray() ? data.AsArray() : Value::Array{data};
    // Checked before the loop below, which would write past the vector's end.
    if (numbers.size() > 4)
        throw DataError("a shader parameter has at most four numbers");
    // Numbers not given stay zero: a plain 0.5 becomes (0.5, 0, 0, 0), and `GetFloat` reads the
    // first.
    Vec4 vector(0);
    for (int i = 0; const Value& number : numbers)
        vector[i++] = number.AsFloat();
    return vector;
}

} // namespace

// Fills in no settings, which relies on the "sprite" shader having no parameters.
Material::Material() : m_Shader(&DefaultShader()) {}

Material::Material(std::string_view shader) : m_Shader(&Shader::Named(shader)) {
    for (const Shader::Parameter& parameter : m_Shader->parameters)
        m_Settings.push_back({parameter.initial, {}});
}

// Parameters that the map leaves out keep the shader's initial values. The setters ignore an
// unknown name, so it is checked here to make a misspelt one in the data throw.
Material Material::FromData(const Value& data) {
    if (!data.IsMap())
        return Material(data.AsString());
    Material material(data["shader"].AsString());
    for (const auto& [name, value] : data.AsMap()) {
        if (material.Has(name))
            material.SetVector(name, ReadVector(value));
        else if (name != "shader")
            throw DataError("the shader " + material.m_Shader->name + " has no parameter " + name);
    }
    return material;
}

bool Material::Has(std::string_view parameter) const {
    return m_Shader->IndexOf(parameter) >= 0;
}

void Material::SetFloat(std::string_view parameter, float value) {
    SetVector(parameter, {value, 0, 0, 0});
}

void Material::SetVector(std::string_view parameter, Vec4 value) {
    if (const int index = m_Shader->IndexOf(parameter); index >= 0)
        m_Settings[index].value = value;
}

void Material::SetColor(std::string_view parameter, Color value) {
    SetVector(parameter, {value.r, value.g, value.b, value.a});
}

void Material::SetTexture(std::string_view parameter, const Texture& value) {
    if (const int index = m_Shader->IndexOf(parameter); index >= 0)
        m_Settings[index].texture = value;
}

Material::Setting Material::Get(std::string_view parameter) const {
    const int index = m_Shader->IndexOf(parameter);
    // An unknown parameter gives a zero vector and an empty texture.
    return index >= 0 ? m_Settings[index] : Setting();
}

float Material::GetFloat(std::string_view parameter) const {
    return GetVector(parameter).x;
}

Vec4 Material::GetVector(std::string_view parameter) const {
    return Get(parameter).value;
}

Color Material::GetColor(std::string_view parameter) const {
    const Vec4 value = GetVector(parameter);
    return {value.r, value.g, value.b, value.a};
}

Texture Material::GetTexture(std::string_view parameter) const {
    return Get(parameter).texture;
}

void Material::SetGlobalFloat(std::string_view name, float value) {
    SetGlobalVector(name, {value, 0, 0, 0});
}

void Material::SetGlobalVector(std::string_view name, Vec4 value) {
    // Nothing erases a global, so once set it hides the fallback from then on.
    s_Globals[std::string(name)] = value;
}

Vec4 Material::GlobalVector(std::string_view name, Vec4 fallback) {
    const auto found = s_Globals.find(name);
    return found == s_Globals.end() ? fallback : found->second;
}

void Material::SetKeyword(std::string_view keyword, bool on) {
    if (on)
        s_Keywords.emplace(keyword);
    else
        s_Keywords.erase(std::string(keyword));
}

bool Material::IsKeywordOn(std::string_view keyword) {
    return s_Keywords.contains(keyword);
}

} // namespace engine
