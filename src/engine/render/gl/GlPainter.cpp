/*
 * Uploads a batcher's vertices and indices into one pair of buffers, then makes one draw call for
 * each batch. BeginFrame binds the vertex array and vertex buffer that the uploads and draws rely
 * on, so it must come before any painting. Each draw takes up the indices where the last one
 * stopped, so batches must be drawn in the order in which Upload joined them.
 */
#include "engine/render/gl/GlPainter.h"

#include "engine/render/gl/GlTarget.h"

#include <GLES3/gl3.h>

namespace engine {
namespace {

void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

void Describe(GLuint location, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // Types other than float are normalised, so a colour byte of 255 reaches the shader as 1.
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(BatchVertex),
                          reinterpret_cast<void*>(offset));
}

} // namespace

GlPainter::GlPainter() {
    glGenVertexArrays(1, &m_VertexArray);
    glGenBuffers(1, &m_VertexBuffer);
    glGenBuffers(1, &m_IndexBuffer);
    // Binds the vertex array and vertex buffer, which the attribute pointers below record. The
    // vertex array also remembers the index buffer bound next, which is why BeginFrame need not
    // bind that one.
    BeginFrame();
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_IndexBuffer);
    Describe(0, 4, GL_FLOAT, offsetof(BatchVertex, position));
    Describe(1, 2, GL_FLOAT, offsetof(BatchVertex, uv));
    Describe(2, 4, GL_UNSIGNED_BYTE, offsetof(BatchVertex, color));
    Describe(3, 4, GL_UNSIGNED_BYTE, offsetof(BatchVertex, overlay));
    Describe(4, 4, GL_UNSIGNED_BYTE, offsetof(BatchVertex, outline));
}

GlPainter::~GlPainter() {
    glDeleteBuffers(1, &m_IndexBuffer);
    glDeleteBuffers(1, &m_VertexBuffer);
    glDeleteVertexArrays(1, &m_VertexArray);
}

void GlPainter::BeginFrame() {
    m_DrawCalls = 0;
    m_Textures.ReleaseUnused();
    glBindVertexArray(m_VertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, m_VertexBuffer);
    // Expects colours already multiplied by their alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
}

void GlPainter::Paint(const Batcher& batcher, bool testDepth) {
    Upload(batcher);
    Switch(GL_DEPTH_TEST, testDepth);
    for (const Batcher::Batch& batch : batcher.Batches()) {
        const BatchState& state = batch.state;
        // A batch's own material comes first. Otherwise effects outrank the texture, and a batch
        // with neither is drawn flat.
        Use(state.material ? *state.material : batch.hasEffects ? m_Effects : state.texture ? m_Plain : m_Flat);
        m_Textures.Bind(state.texture);
        glDepthMask(state.writesDepth);
        Draw(batch, !state.opaque);
    }
}

void GlPainter::PaintFrom(const GlTarget& source, const Batcher& batcher, bool blend) {
    Upload(batcher);
    // With the depth test off, GL writes no depth either, so the depth mask need not be set here.
    glDisable(GL_DEPTH_TEST);
    for (const Batcher::Batch& batch : batcher.Batches()) {
        Use(batch.state.material.value_or(m_Plain));
        // Takes the place of the batch's own texture, which is not looked at here.
        source.BindAsTexture();
        Draw(batch, blend);
    }
}

void GlPainter::Upload(const Batcher& batcher) {
    m_Indices.clear();
    m_NextIndex = 0;
    // Indices are joined as they stand, so those of each batch must already count from the start
    // of the whole vertex array.
    for (const Batcher::Batch& batch : batcher.Batches())
        m_Indices.insert(m_Indices.end(), batch.indices.begin(), batch.indices.end());
    const auto vertices = std::as_bytes(std::span(batcher.Vertices())), indices = std::as_bytes(std::span(m_Indices));
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size()), vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size()), indices.data(), GL_STREAM_DRAW);
}

void GlPainter::Use(const Material& material) {
    const Shader& shader = material.GetShader();
    // Builds the program when its shader is first used and keeps it. The address can serve as the
    // key because shaders last as long as the process.
    m_Programs.try_emplace(&shader, shader).first->second.Use(material, m_Textures);
}

void GlPainter::Draw(const Batcher::Batch& batch, bool blend) {
    Switch(GL_BLEND, blend);
    glDrawElements(GL_TRIANGLES, GLsizei(batch.indices.size()), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(m_NextIndex * sizeof(std::uint32_t)));
    m_NextIndex += batch.indices.size();
    ++m_DrawCalls;
}

} // namespace engine
