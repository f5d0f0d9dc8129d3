#pragma once

#include "engine/render/Sprite.h"
#include "engine/widget/Graphic.h"

namespace engine {

/// Marks, along the longer side of its rectangle, which part of the nearest scroll view above it shows. It takes no
/// input, and is not drawn while everything shows.
class ScrollBar : public Graphic {
public:
    ScrollBar() { SetTakesPointer(false); }
    void Bind(Fields& fields) override;

protected:
    void AddShapes(DrawList& list) override;

private:
    Sprite m_Thumb;
};

} // namespace engine
