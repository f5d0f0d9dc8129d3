/*
 * Keeps the process-wide list of shaders and finds them by name. A built-in shader has a look
 * function that turns a material's values into a Look; a shader from a file has its source text
 * and the parameters parsed from its uniform lines. Named fills the list with the built-in ones on
 * its first call and adds a file's shader the first time it is asked for, so later calls find it
 * without reading again.
 */
#include "engine/render/Shader.h"

#include "engine/core/Value.h"
#include "engine/platform/Resources.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"

#include <list>
#include <sstream>

namespace engine {
namespace {

using Type = Shader::Parameter::Type;

Look LitLook(const Material&) {
    const Color light = Light::Current();
    return {.tint = {light.r, light.g, light.b}};
}

// The glow is added after the tint has multiplied the picture, so the overlay is not dimmed by the
// light. With a blend of 0.25 the tint is three quarters of the light and the glow a quarter of
// the overlay.
Look CharacterLook(const Material& material) {
    Look look = LitLook(material);
    const float blend = material.GetFloat("_Blend");
    look.tint *= 1 - blend;
    look.glow = Vec3(material.GetVector("_Overlay")) * blend;
    // The keyword is asked of Material as a whole, not of this material. While it is on, the
    // outline keeps its default of zero.
    if (!Material::IsKeywordOn("NO_OUTLINE"))
        look.outline = {Vec3(material.GetVector("_OLOverlay")), material.GetFloat("_OLBlend")};
    return look;
}

Look ButtonLook(const Material& material) {
    const float disabled = 1 - material.GetFloat("_Enable");
    const float closed = material.GetFloat("_Close");
    const float blink = material.GetFloat("_Blink");
    // The blink alternates eight times a second, on the clock that popups do not stop.
    const float flash = blink * (std::fmod(Material::GlobalVector("_UnscaledTime").y * 8, 1.f) < 0.5f ? 0.22f : 0.08f);
    // Disabling and closing darken together but drain colour by the stronger of the two. Both at 1
    // give a tint of 0.88 * 0.55 = 0.484 and a grey of 0.9, where a sum would pass 1.
    return {.tint = Vec3((1 - 0.12f * disabled) * (1 - 0.45f * closed)),
            .glow = Vec3(flash + 0.08f * material.GetFloat("_Focus")),
            .grey = std::max(0.9f * disabled, 0.55f * closed)};
}

Look TileLook(const Material& material) {
    const float locked = material.GetFloat("_Locked");
    // Half locked gives a tint of (0.8, 0.8, 0.83) and a grey of 0.25.
    return {.tint = Lerp(Vec3(1), Vec3(0.6f, 0.6f, 0.66f), locked), .grey = 0.5f * locked};
}

std::list<Shader> BuiltInShaders() {

    // A parameter given by name alone is a float that starts at 0. _Enable starts at 1 because
    // ButtonLook takes 0 as fully disabled.
    return {
        {"sprite", {}, [](const Material&) { return Look(); }},
        {"additive", {}, [](const Material&) { return Look{.additive = true}; }},
        {"lit", {}, LitLook},
        {"character",
         {{"_Overlay", Type::Vector, Vec4(1)}, {"_Blend"}, {"_OLOverlay", Type::Vector, {0, 0, 0, 1}}, {"_OLBlend"}},
         CharacterLook},
        {"button", {{"_Enable", Type::Float, {1, 0, 0, 0}}, {"_Focus"}, {"_Close"}, {"_Blink"}}, ButtonLook},
        {"tile", {{"_Locked"}}, TileLook},
    };
}

/// Reads lines such as `uniform vec4 _Center; // = 0.5 0.5 0 0`.
std::vector<Shader::Parameter> ReadUniforms(const std::string& source) {
    std::vector<Shader::Parameter> parameters;
    std::istringstream lines(source);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string keyword, type, name, comment, equals;
        // Indentation does not matter, but the line must start with the word uniform, and the type
        // must be the very next word.
        if (!(words >> keyword >> type >> name) || keyword != "uniform")
            continue;
        if (type != "float" && type != "vec4" && !type.starts_with("sampler"))
            throw DataError("a shader parameter is a float, a vec4 or a sampler: " + line);
        Vec4 initial(0);
        // The comment sign and the equals sign are read as separate words, so they need spaces
        // around them. Values that are absent stay 0: "// = 0.5 0.5" gives (0.5, 0.5, 0, 0).
        words >> comment >> equals >> initial.x >> initial.y >> initial.z >> initial.w;
        parameters.push_back({name.substr(0, name.find(';')),
                              type == "float"  ? Type::Float
                              : type == "vec4" ? Type::Vector
                                               : Type::Texture,
                              initial});
    }
    return parameters;
}

} // namespace

const Shader& Shader::Named(std::string_view name) {
    // A list, because callers keep references to its shaders and adding to a list does not move
    // the others.
    static std::list<Shader> s_Shaders = BuiltInShaders();
    if (const auto known = std::ranges::find(s_Shaders, name, &Shader::name); known != s_Shaders.end())
        return *known;
    const auto source = resources::Read("shaders/" + std::string(name) + ".glsl");
    if (!source)
        throw DataError("there is no shader \"" + std::string(name) + "\"");
    // The uniforms are parsed before anything is added, so a file with a bad line throws and
    // leaves the list as it was.
    return s_Shaders.emplace_back(Shader{std::string(name), ReadUniforms(*source), nullptr, *source});
}

int Shader::IndexOf(std::string_view parameter) const {
    const auto found = std::ranges::find(parameters, parameter, &Parameter::name);
    return found == parameters.end() ? -1 : int(found - parameters.begin());
}

} // namespace engine
