#pragma once

#include "engine/widget/CanvasElement.h"

namespace engine {

/// Fades an object and its children together. It may also let the pointer pass through all of them.
class AlphaGroup : public CanvasElement {
public:
    /// The group of an object, which gets one if it has none.
    static AlphaGroup& Of(Object& object);

    void Bind(Fields& fields) override;
    float Opacity() const override { return m_Alpha; }
    bool AdmitsPointer(Vec2) const override { return m_TakesPointer; }

    float Alpha() const { return m_Alpha; }
    void SetAlpha(float alpha) { m_Alpha = Clamp01(alpha); }
    bool TakesPointer() const { return m_TakesPointer; }
    void SetTakesPointer(bool takes) { m_TakesPointer = takes; }

private:
    float m_Alpha = 1;
    bool m_TakesPointer = true;
};

} // namespace engine
