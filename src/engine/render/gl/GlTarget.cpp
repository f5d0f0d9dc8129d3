/*
 * Holds an offscreen colour buffer that can be drawn into, sampled, copied to the window or read
 * back. Start must come first, as it makes the texture and framebuffer that the other methods use.
 * When the size changes everything is released, the depth buffer too, and ClearDepth makes that
 * again on its next call.
 */
#include "engine/render/gl/GlTarget.h"

#include "engine/render/Pixels.h"
#include "engine/render/gl/GlTextures.h"
#include "engine/scene/Screen.h"

#include <GLES3/gl3.h>

namespace engine {

void GlTarget::Start(Color fill, float widthScale) {
    // Cut to whole pixels: a width of 1125 at scale 0.5 gives 562.
    if (const glm::ivec2 size(screen::Size() * Vec2(widthScale, 1)); m_Size != size) {
        Release();
        m_Size = size;
        m_Texture = GlTextures::Create(GL_TEXTURE_2D, false);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, m_Size.x, m_Size.y);
        glGenFramebuffers(1, &m_Framebuffer);
        // The attachment below goes to the bound framebuffer.
        Resume();
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_Texture, 0);
    }
    Resume();
    glClearColor(fill.r, fill.g, fill.b, fill.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void GlTarget::Resume() const {
    glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
    glViewport(0, 0, m_Size.x, m_Size.y);
}

void GlTarget::ClearDepth() {
    if (m_Depth == 0) {
        glGenRenderbuffers(1, &m_Depth);
        glBindRenderbuffer(GL_RENDERBUFFER, m_Depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, m_Size.x, m_Size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m_Depth);
    }
    // With depth writes off, glClear would leave the depth buffer as it is.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

void GlTarget::BindAsTexture() const {
    glBindTexture(GL_TEXTURE_2D, m_Texture);
}

void GlTarget::Present(const Rect& area) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_Framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    const glm::ivec2 min = glm::round(area.Min()), max = glm::round(area.Max());
    glBlitFramebuffer(0, 0, m_Size.x, m_Size.y, min.x, min.y, max.x, max.y, GL_COLOR_BUFFER_BIT,
                      max - min == m_Size ? GL_NEAREST : GL_LINEAR);
}

Pixels GlTarget::Read() const {
    Pixels pixels(m_Size.x, m_Size.y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_Framebuffer);
    glReadPixels(0, 0, m_Size.x, m_Size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data.data());
    // GL's first row is the bottom one. With 5 rows, 0 and 4 change places, then 1 and 3, and row
    // 2 stays.
    for (int y = 0; y < m_Size.y / 2; ++y)
        std::swap_ranges(&pixels.At(0, y), &pixels.At(0, y) + m_Size.x, &pixels.At(0, m_Size.y - 1 - y));
    for (std::uint32_t& pixel : pixels.data)
        pixel |= 0xff000000;
    return pixels;
}

void GlTarget::Release() {
    glDeleteFramebuffers(1, &m_Framebuffer);
    glDeleteTextures(1, &m_Texture);
    glDeleteRenderbuffers(1, &m_Depth);
    // GL ignores the name 0 when deleting, so releasing twice, or before any Start, does nothing.
    m_Framebuffer = m_Texture = m_Depth = 0;
}

} // namespace engine
