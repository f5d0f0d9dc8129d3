/*
 * Builds a GL program from a shader and loads a material's values into its uniforms. Both stages
 * come from the same frame source with the shader's text put into its slot. The constructor looks
 * the locations up once, and Use walks the parameters in the same order, so the material must be
 * of the shader that the program was built from.
 */
#include "engine/render/gl/GlProgram.h"

#include "engine/platform/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/gl/GlTextures.h"
#include "engine/scene/Screen.h"

#include <GLES3/gl3.h>

#include <stdexcept>

namespace engine {
namespace {

/// Answers the compiler's log.
std::string Attach(GLuint program, GLenum stage, const Shader& shader) {
    constexpr std::string_view Slot = "#pragma shader";
    std::string source = resources::Read("shaders/Frame.glsl").value();
    // The #line directive restarts the count, so that line numbers in the log are those of the
    // shader's own text.
    source.replace(source.find(Slot), Slot.size(), "#line 1\n" + shader.source);
    const char* parts[] = {"#version 300 es\n", stage == GL_VERTEX_SHADER ? "#define VERTEX\n" : "", source.c_str()};

    const GLuint id = glCreateShader(stage);
    glShaderSource(id, 3, parts, nullptr);
    glCompileShader(id);
    char log[1024] = "";
    // The compile status is not asked for: a stage that failed makes the link fail, and this log
    // then goes into the exception.
    glGetShaderInfoLog(id, sizeof log, nullptr, log);
    glAttachShader(program, id);
    // While attached, the stage is only marked for deletion; it goes with the program.
    glDeleteShader(id);
    return log;
}

} // namespace

GlProgram::GlProgram(const Shader& shader) : m_Id(glCreateProgram()) {
    std::string log = Attach(m_Id, GL_VERTEX_SHADER, shader);
    log += Attach(m_Id, GL_FRAGMENT_SHADER, shader);
    glLinkProgram(m_Id);
    GLint linked = GL_FALSE;
    glGetProgramiv(m_Id, GL_LINK_STATUS, &linked);
    if (!linked) {
        // The destructor does not run for a constructor that throws.
        glDeleteProgram(m_Id);
        throw std::runtime_error("the shader " + shader.name + " does not compile: " + log);
    }
    m_ScreenSize = glGetUniformLocation(m_Id, "_ScreenSize");
    for (const Shader::Parameter& parameter : shader.parameters)
        m_Locations.push_back(glGetUniformLocation(m_Id, parameter.name.c_str()));
}

GlProgram::~GlProgram() {
    glDeleteProgram(m_Id);
}

void GlProgram::Use(const Material& material, GlTextures& textures) const {
    glUseProgram(m_Id);
    glUniform2f(m_ScreenSize, screen::Size().x, screen::Size().y);
    int unit = 0;
    for (std::size_t i = 0; const Shader::Parameter& parameter : material.GetShader().parameters) {
        const GLint location = m_Locations[i++];
        const Vec4 value = Material::GlobalVector(parameter.name, material.GetVector(parameter.name));
        switch (parameter.type) {
        case Shader::Parameter::Type::Float: glUniform1f(location, value.x); break;
        case Shader::Parameter::Type::Vector: glUniform4fv(location, 1, &value.x); break;
        case Shader::Parameter::Type::Texture:
            // Counted up first, so two textures take units 1 and 2.
            glActiveTexture(GL_TEXTURE0 + ++unit);
            glBindTexture(GL_TEXTURE_2D_ARRAY, 0);
            textures.Bind(material.GetTexture(parameter.name));
            glUniform1i(location, unit);
            break;
        }
    }
    glActiveTexture(GL_TEXTURE0);
}

} // namespace engine
