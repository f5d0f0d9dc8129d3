#pragma once

#include "engine/scene/Component.h"

namespace engine {
class TintedDrawable;
}

/// The tile of an area: shaded while it is locked, and with a decoration that makes way for what is built on it.
class MapHex : public engine::Component {
public:
    void Bind(engine::Fields& fields) override;

    void SetLocked() const { Shade(1); }
    void SetUnlocked() const { Shade(0); }
    void SetBuilding() const { ShowDecoration(false); }
    void UnsetBuilding() const { ShowDecoration(true); }
    /// Where on the cell a building stands.
    engine::Vec3 Offset() const { return m_Offset; }

private:
    void Shade(float locked) const;
    void ShowDecoration(bool isShown) const;

    std::vector<engine::Handle<engine::TintedDrawable>> m_HexRenderers;
    engine::Handle<engine::Object> m_TfHideInBuild;
    engine::Vec3 m_Offset{0};
};
