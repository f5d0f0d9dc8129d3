#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"

#include <optional>

namespace engine {

/// Shows a sprite in the world, its pivot on the object. Without a sprite it shows a plain rectangle if it has a
/// size, and otherwise nothing.
class SpriteRenderer : public TintedDrawable {
public:
    enum class Mode { Simple, Tiled, Sliced };

    void Bind(Fields& fields) override;
    void Draw(DrawList& list) override;

    const Sprite& GetSprite() const { return m_Sprite; }
    void SetSprite(const Sprite& sprite) { m_Sprite = sprite; }
    void SetMode(Mode mode) { m_Mode = mode; }
    /// The sprite's own until one is set.
    Vec2 Size() const { return m_Size.value_or(m_Sprite.Size()); }
    void SetSize(Vec2 size) { m_Size = size; }
    bool FlipX() const { return m_FlipX; }
    void SetFlipX(bool flip) { m_FlipX = flip; }
    /// The part of the picture that is not transparent, in its object's space; none without a sprite.
    std::optional<Rect> Ink() const;

private:
    Sprite m_Sprite;
    Mode m_Mode = Mode::Simple;
    std::optional<Vec2> m_Size;
    bool m_FlipX = false;
    bool m_Billboard = false;
};

} // namespace engine
