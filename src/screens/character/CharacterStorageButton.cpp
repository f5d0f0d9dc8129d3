/*
 * Shows a stored entry with its name, portrait, count and, where the layout has one, the icon of
 * its kind. The entry is kept as a copy so that the name can be set again in another language.
 */
#include "screens/character/CharacterStorageButton.h"

#include "app/AppDef.h"
#include "app/AppText.h"
#include "app/ResManager.h"
#include "engine/scene/Fields.h"
#include "screens/character/CharaDisplay.h"

REGISTER_COMPONENT(CharacterStorageButton);

void CharacterStorageButton::Bind(engine::Fields& fields) {
    IconPanelButton::Bind(fields);
    BIND_OPTIONAL(imgKindIcon);
}

void CharacterStorageButton::OnChangeLanguage(AppRes::Language) {
    // A button that has not been given an entry yet has no name to translate.
    if (m_CharaStorageInfo)
        caption()->SetText(AppText::GetStr(m_CharaStorageInfo->m_character.name_key));
}

void CharacterStorageButton::SetCharacterStorageInfo(const CharaStorageInfo& info) {
    m_CharaStorageInfo = info;
    // Bound by position: the master comes first and the storage record second, so this line
    // depends on the order of the members in `CharaStorageInfo`.
    const auto& [master, stored] = info;
    caption()->SetText(AppText::GetStr(master.name_key));
    CharaDisplay::ShowIcon(*m_PnlIcon, master, stored.rarity, FormatText(AppDef::FormatCount, stored.count));
    if (imgKindIcon)
        imgKindIcon->SetSprite(ResManager::GetCharaKindIcon(master.character_kind));
}

void CharacterStorageButton::ChangeEnable(bool enable) {
    // Cleared before the base method runs, so that it already holds for this change.
    IsChangeIconEnable = false;
    IconPanelButton::ChangeEnable(enable);
}
