/*
 * Shows an industry or a material as an icon with a short label. SetIndustry and SetMaterial each
 * reduce their data to a sprite, a text and an unlocked flag, and SetIcon does the drawing for
 * both.
 */
#include "screens/inventory/InventoryButton.h"

#include "app/AppDef.h"
#include "app/ResManager.h"
#include "engine/scene/ComponentType.h"
#include "rules/player/IndustryInfo.h"
#include "rules/player/MaterialInfo.h"
#include "ui/panels/IconPanel.h"

namespace {

constexpr engine::Color LockedColor{32 / 255.0f, 32 / 255.0f, 32 / 255.0f, 1};

} // namespace

REGISTER_COMPONENT(InventoryButton);

void InventoryButton::SetIndustry(const IndustryInfo& info, bool isNativeSize) {
    SetIcon(ResManager::GetIndustryIcon(info.m_industry.icon_key),
            info.IsContracted() ? FormatText(AppDef::FormatLevel, info.t_industry->lv) : "", info.IsContracted(),
            isNativeSize);
}

void InventoryButton::SetMaterial(const MaterialInfo& info, bool isNativeSize) {
    SetIcon(ResManager::GetMatIcon(info.m_material.icon_key), IconPanel::CountToLabel(info.HaveCount()), info.IsOwned(),
            isNativeSize);
}

// The text is dropped when the entry is locked, so callers may pass it regardless. A button
// without a caption shows the icon alone.
void InventoryButton::SetIcon(const engine::Sprite& sprite, std::string text, bool isUnlocked, bool isNativeSize) {
    m_Icon->SetSprite(sprite);
    m_Icon->SetEnabled(true);
    m_Icon->SetTint(isUnlocked ? engine::White : LockedColor);
    // Has to follow SetSprite, as the size comes from the sprite just set.
    if (isNativeSize)
        m_Icon->SetNativeSize();
    if (engine::Text* label = caption())
        label->SetText(isUnlocked ? std::move(text) : "");
}
