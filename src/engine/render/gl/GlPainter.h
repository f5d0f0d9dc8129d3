#pragma once

#include "engine/render/Batcher.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlTextures.h"

#include <map>

namespace engine {

class GlTarget;

/// Turns batches into draw calls on the current target.
class GlPainter {
public:
    GlPainter();
    GlPainter(const GlPainter&) = delete;
    ~GlPainter();

    void BeginFrame();
    void Paint(const Batcher& batcher, bool testDepth);
    /// Paints with another target's picture as the main texture.
    void PaintFrom(const GlTarget& source, const Batcher& batcher, bool blend);
    /// Since `BeginFrame`.
    int DrawCalls() const { return m_DrawCalls; }

private:
    void Upload(const Batcher& batcher);
    void Use(const Material& material);
    void Draw(const Batcher::Batch& batch, bool blend);

    const Material m_Flat{"Flat"};
    const Material m_Plain{"Plain"};
    const Material m_Effects{"Effects"};
    GlTextures m_Textures;
    std::map<const Shader*, GlProgram> m_Programs;
    unsigned m_VertexArray = 0;
    unsigned m_VertexBuffer = 0;
    unsigned m_IndexBuffer = 0;
    std::vector<std::uint32_t> m_Indices;
    std::size_t m_NextIndex = 0;
    int m_DrawCalls = 0;
};

} // namespace engine
