#pragma once

#include "engine/render/Sprite.h"
#include "engine/widget/Graphic.h"

namespace engine {

/// Stretches a sprite over its rectangle, keeping the sprite's nine-slice border if it has one. Without a sprite it is
/// a plain colour, unless it keeps the aspect: an icon without a picture shows nothing.
class Image : public Graphic {
public:
    /// How a fill amount below 1 shows: from the left, from the bottom, or clockwise from the top.
    enum class Fill { Horizontal, Vertical, Radial };

    void Bind(Fields& fields) override;

    const Sprite& GetSprite() const { return m_Sprite; }
    void SetSprite(Sprite sprite) { m_Sprite = std::move(sprite); }
    /// Gives the object the sprite's own size; nothing without a sprite.
    void SetNativeSize();

    float FillAmount() const { return m_FillAmount; }
    void SetFillAmount(float amount) { m_FillAmount = std::isnan(amount) ? 0 : Clamp01(amount); }

    /// Where the picture lies in the object's rectangle, which it fills unless it keeps its aspect.
    Rect PictureRect() const;

protected:
    void OnCreated() override;
    void AddShapes(DrawList& list) override;

private:
    void AddPicture(DrawList& list, const Rect& rect) const;
    void AddBar(DrawList& list, const Rect& rect) const;
    void AddSector(DrawList& list, const Rect& rect) const;

    Sprite m_Sprite;
    bool m_KeepAspect = false;
    bool m_StartsAtNativeSize = false;
    bool m_IsTiled = false;
    float m_BorderScale = 1;
    Fill m_Fill = Fill::Horizontal;
    bool m_IsFillReversed = false;
    float m_FillAmount = 1;
};

} // namespace engine
