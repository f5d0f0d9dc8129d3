#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Colours everything with a lit material. Of several active ones, the last to be enabled counts.
class Light : public Component {
public:
    /// White when no light is active.
    static Color Current();

    void Bind(Fields& fields) override;

    Color GetColor() const { return m_Color; }
    void SetColor(Color color) { m_Color = color; }

private:
    void OnEnabled() override;
    void OnDisabled() override;

    Color m_Color;
};

} // namespace engine
