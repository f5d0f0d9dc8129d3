/*
 * Maps a guard's rarity to its level cap and display colour, and its kind to a colour. Values
 * outside the enumerations fall back to the "none" result.
 */
#include "data/master/DBMCharacter.h"

int DBMCharacter::RarityToMaxLevel(Rarity rarity) {
    // Indexed by the number of the rarity, from None to Legendary: Rare is 3 and gives 59.
    constexpr int RarityMaxLevels[] = {9, 19, 39, 59, 79, 99};
    // Guards the array index: Count is 6, one past the last entry, so it takes entry 0 and gives
    // 9.
    const bool isRarity = rarity >= Rarity::Common && rarity <= Rarity::Legendary;
    return RarityMaxLevels[isRarity ? static_cast<int>(rarity) : 0];
}

glm::vec4 DBMCharacter::RarityToColor(Rarity rarity) {
    switch (rarity) {
    case Rarity::Common: return ColorRarityCommon;
    case Rarity::Uncommon: return ColorRarityUncommon;
    case Rarity::Rare: return ColorRarityRare;
    case Rarity::Epic: return ColorRarityEpic;
    case Rarity::Legendary: return ColorRarityLegendary;
    // Takes None, Count and any number cast from outside the enumeration.
    default: return ColorRarityNone;
    }
}

glm::vec4 DBMCharacter::CharaKindToColor(CharacterKind kind) {
    switch (kind) {
    case CharacterKind::Warrior: return ColorKindWarrior;
    case CharacterKind::Fighter: return ColorKindFighter;
    case CharacterKind::Knight: return ColorKindKnight;
    case CharacterKind::Thief: return ColorKindThief;
    case CharacterKind::Archer: return ColorKindArcher;
    case CharacterKind::Gunner: return ColorKindGunner;
    case CharacterKind::Priest: return ColorKindPriest;
    case CharacterKind::Magician: return ColorKindMagician;
    default: return ColorKindNone;
    }
}
