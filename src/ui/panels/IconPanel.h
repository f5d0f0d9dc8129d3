#pragma once

#include "engine/widget/Image.h"
#include "engine/widget/Text.h"
#include "ui/base/UIPanel.h"

/// An icon with a caption, on a background tinted by rarity. Any of its elements may be absent. A rarity is a
/// `DBMCharacter::Rarity` number; anything but 1 to 5 is none.
class IconPanel : public UIPanel {
public:
    static constexpr int NoRarity = 0;

    /// "×12"; empty for a count of 1 or less.
    static std::string CountToLabel(int count);

    void Bind(engine::Fields& fields) override;

    engine::Image* icon() const { return m_Icon; }
    engine::Text* caption() const { return m_Caption; }
    /// The image named in the settings, else the panel's own.
    engine::Image* bgRarity() const { return m_BGRarity ? m_BGRarity.Get() : Get<engine::Image>(); }

    void SetIconInfo(const engine::Sprite& iconSprite, std::string text, int rarity = NoRarity);
    /// With an empty caption.
    void SetIconInfo(const engine::Sprite& iconSprite, int rarity = NoRarity) { SetIconInfo(iconSprite, "", rarity); }
    void SetIconInfo(const engine::Sprite& iconSprite, int count, int rarity);
    /// The caption stays.
    void ClearIconInfo();

private:
    void ShowRarity(int rarity);

    engine::Handle<engine::Image> m_Icon;
    engine::Handle<engine::Text> m_Caption;
    engine::Handle<engine::Image> m_BGRarity;
    engine::Handle<engine::Image> imgRarity;
};
