#pragma once

#include "engine/core/Math.h"

namespace engine {

struct Pixels;

/// A picture of the screen's size to draw into. As a texture it has (0, 0) at the bottom left.
class GlTarget {
public:
    GlTarget() = default;
    GlTarget(const GlTarget&) = delete;
    ~GlTarget() { Release(); }

    /// Directs drawing here and fills it with one colour. It takes no memory before this.
    void Start(Color fill, float widthScale = 1);
    /// Directs drawing here again.
    void Resume() const;
    /// Gives it an empty depth buffer; it must be the one drawn into.
    void ClearDepth();

    void BindAsTexture() const;
    /// Copies it into part of the window and blackens the rest.
    void Present(const Rect& area) const;
    /// Made opaque.
    Pixels Read() const;

private:
    void Release();

    glm::ivec2 m_Size{0};
    unsigned m_Framebuffer = 0;
    unsigned m_Texture = 0;
    unsigned m_Depth = 0;
};

} // namespace engine
