#pragma once

#include "ui/base/UISoundButton.h"
#include "ui/panels/IconPanel.h"

/// A button that shows an icon panel.
class IconPanelButton : public UISoundButton {
public:
    /// The tints of something the player has, and of something never owned.
    static constexpr engine::Color ColorOwned = engine::White;
    static constexpr engine::Color ColorNever{0.1882353f, 0.1882353f, 0.1882353f, 1};

    void Bind(engine::Fields& fields) override;

    IconPanel* pnlIcon() const { return m_PnlIcon; }
    /// The size of the panel's icon image.
    engine::Vec2 IconSize() const { return m_PnlIcon->icon()->GetObject().Size(); }

    /// Whether the button's icon is greyed while the button is disabled.
    bool IsChangeIconEnable = true;

protected:
    void ChangeEnable(bool enable) override;

    engine::Handle<IconPanel> m_PnlIcon;
};
