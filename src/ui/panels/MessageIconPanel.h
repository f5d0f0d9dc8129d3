#pragma once

#include "engine/widget/Image.h"
#include "engine/widget/Text.h"
#include "ui/base/UIPanel.h"

/// A line of text with an icon, on a surface. Any of the three may be absent.
class MessageIconPanel : public UIAlphaPanel {
public:
    void Bind(engine::Fields& fields) override;

    engine::Text* label() const { return m_Label; }
    engine::Image* icon() const { return m_Icon; }
    /// The surface's tint.
    engine::Color color() const { return m_Surface ? m_Surface->Tint() : engine::White; }
    void SetColor(engine::Color color);

    using UIAlphaPanel::Show;
    void Show(std::string message, const engine::Sprite& iconSprite);

protected:
    engine::Handle<engine::Text> m_Label;
    engine::Handle<engine::Image> m_Icon;
    engine::Handle<engine::Image> m_Surface;
};
