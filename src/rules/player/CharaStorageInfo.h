#pragma once

#include "data/master/DBMCharacter.h"
#include "data/player/DBTCharacterStorage.h"

/// Guards of one master and rarity who wait for room in the roster.
struct CharaStorageInfo {
    DBMCharacter m_character;
    DBTCharacterStorage t_character_storage;
};
