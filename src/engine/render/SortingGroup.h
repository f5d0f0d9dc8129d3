#pragma once

#include "engine/render/Drawable.h"

namespace engine {

/// Makes everything on and below its object sort as one thing, so that the parts of two figures never interleave.
class SortingGroup : public Drawable {
public:
    void Bind(Fields& fields) override;
    void Draw(DrawList& list) override;
    bool DrawsSubtree() const override { return true; }

    /// Multiplies the alpha of all its members.
    float Alpha() const { return m_Alpha; }
    void SetAlpha(float alpha) { m_Alpha = alpha; }

private:
    float m_Alpha = 1;
};

} // namespace engine
