/*
 * Fills an icon, its caption and its rarity display, passing over elements that are absent. The
 * overload with a count turns it into a caption and calls the one with a text, and both setting
 * and clearing go through ShowRarity.
 */
#include "ui/panels/IconPanel.h"

#include "app/AppDef.h"
#include "app/FormatText.h"
#include "app/ResManager.h"
#include "data/master/DBMCharacter.h"
#include "engine/scene/Fields.h"

REGISTER_COMPONENT(IconPanel);

std::string IconPanel::CountToLabel(int count) {
    return count > 1 ? FormatText("×{0}", AppDef::FormatDigit(count)) : "";
}

void IconPanel::Bind(engine::Fields& fields) {
    BIND_OPTIONAL(m_Icon, m_Caption, m_BGRarity, imgRarity);
}

void IconPanel::SetIconInfo(const engine::Sprite& iconSprite, std::string text, int rarity) {
    if (m_Icon) {
        m_Icon->SetSprite(iconSprite);
        // ClearIconInfo disables the image, so a new sprite must enable it again.
        m_Icon->SetEnabled(true);
    }
    if (m_Caption)
        m_Caption->SetText(std::move(text));
    ShowRarity(rarity);
}

void IconPanel::SetIconInfo(const engine::Sprite& iconSprite, int count, int rarity) {
    SetIconInfo(iconSprite, CountToLabel(count), rarity);
}

void IconPanel::ClearIconInfo() {
    // Clearing also tints the background for NoRarity and turns the badge off.
    ShowRarity(NoRarity);
    if (m_Icon) {
        m_Icon->SetSprite({});
        m_Icon->SetEnabled(false);
    }
}

void IconPanel::ShowRarity(int rarity) {
    using Rarity = DBMCharacter::Rarity;
    if (engine::Image* background = bgRarity()) {
        // The cast is unchecked, so RarityToColor also receives numbers that name no rarity, such
        // as NoRarity.
        const auto color = DBMCharacter::RarityToColor(static_cast<Rarity>(rarity));
        background->SetTint({color.r, color.g, color.b, color.a});
    }
    // Tested only after the background, so a panel without a badge still gets its tint.
    if (!imgRarity)
        return;
    // The sprite's name is built from the number, 3 giving "rarity3", so it is looked up only
    // within the range. Outside it the badge is disabled and keeps its last sprite.
    const bool hasBadge = rarity >= int(Rarity::Common) && rarity <= int(Rarity::Legendary);
    if (hasBadge)
        imgRarity->SetSprite(ResManager::GetSysImage(FormatText("rarity{0}", rarity)));
    imgRarity->SetEnabled(hasBadge);
}
