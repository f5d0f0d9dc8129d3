#pragma once

#include "engine/widget/CanvasElement.h"

namespace engine {

/// Shows its object's children, and lets them be hit, only inside its rectangle, whose corners may be rounded.
class Mask : public CanvasElement {
public:
    void Bind(Fields& fields) override;
    void Draw(DrawList& list) override;
    void EndDraw(DrawList& list) override;
    bool AdmitsPointer(Vec2 point) const override { return GetObject().LocalRect().Contains(point); }

private:
    float m_CornerRadius = 0;
};

} // namespace engine
