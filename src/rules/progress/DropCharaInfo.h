#pragma once

#include "data/master/DBMCharacter.h"

/// A guard who offers to join the player in town.
struct DropCharaInfo {
    DBMCharacter m_character;
    DBMCharacter::Rarity rarity{};
    int loot_box_id = 0;
};
