/*
 * Gives each kind of debug button its record together with the matching icon; `SetMaster` in the
 * shared template does the rest.
 */
#include "screens/debug/DebugIconButton.h"

#include "app/ResManager.h"

REGISTER_COMPONENT(DebugCharacterButton);
REGISTER_COMPONENT(DebugMaterialButton);

void DebugCharacterButton::SetCharacter(const DBMCharacter& character) {
    SetMaster(character, ResManager::GetCharacterIcon(character.icon_key));
}

void DebugMaterialButton::SetMateial(const DBMMaterial& material) {
    SetMaster(material, ResManager::GetMatIcon(material.icon_key));
}
