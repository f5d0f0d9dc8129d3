/*
 * Puts character data into widgets in one shared way, so that screens agree on icons, colours and
 * wording. The functions keep no state: they read the status or master row passed in and write to
 * the widgets or return text.
 */
#include "screens/character/CharaDisplay.h"

#include "app/AppDef.h"
#include "app/AppText.h"
#include "app/FormatText.h"
#include "app/ResManager.h"
#include "rules/player/CharaStatus.h"
#include "ui/base/UIButton.h"
#include "ui/panels/IconPanel.h"

namespace CharaDisplay {

void ShowIcon(IconPanel& panel, const DBMCharacter& master, int rarity, std::string caption) {
    panel.SetIconInfo(ResManager::GetCharacterIcon(master.icon_key), std::move(caption), rarity);
}

void ShowIcon(IconPanel& panel, const CharaStatus& status, std::string caption) {
    // The rarity comes from the owned character, not from its master row.
    ShowIcon(panel, status.mCharacter(), status.tCharacter().rarity, std::move(caption));
}

void ShowKind(engine::Text& label, engine::Image& icon, engine::Image& bar, const DBMCharacter& master) {
    label.SetText(AppText::GetStrNoBreak(master.kind_key));
    icon.SetSprite(ResManager::GetCharaKindIcon(master.character_kind));
    const glm::vec4 color = DBMCharacter::CharaKindToColor(master.characterKind());
    bar.SetTint({color.r, color.g, color.b, color.a});
}

void ShowLevelUp(UIButton& button, engine::Text& price, const CharaStatus& status, int levels, int64_t gold) {
    const int cost = status.GetLevelUpCost(levels);
    price.SetText(AppDef::FormatDigit(cost));
    // Both the gold and the target level must allow it: at level 45 a 10-level button asks whether
    // 55 is valid. The price is shown either way.
    button.SetIsInteractable(gold >= cost && status.IsValidLevel(status.Level() + levels));
}

void ShowSpace(engine::Text& label, int now, int max) {
    label.SetText(FormatText(AppDef::FormatValMax, now, max));
    // Reaching the maximum already counts as full: 19 of 20 is available, 20 of 20 is not.
    label.SetTint(now < max ? AppDef::UIColorAvailable : AppDef::UIColorFull);
}

std::string Name(const CharaStatus& status) {
    return AppText::GetStr(status.mCharacter().name_key);
}

std::string LevelText(const CharaStatus& status) {
    return FormatText(AppDef::FormatLevel, status.Level());
}

std::string TalentText(const TalentInfo& talent) {
    return FormatText(AppText::GetStr(talent.info_key), talent.value);
}

} // namespace CharaDisplay
