/*
 * Defines the design row of a guard, its colours and its cache. The minimum and maximum stats come
 * from LevelStats, while rarity is passed in by the caller because a row does not hold it. The
 * static helpers turn a rarity or kind into a level cap or colour.
 */
#pragma once

#include "data/master/LevelStats.h"
#include "data/table/CacheMaster.h"

#include <glm/vec4.hpp>

/// A guard that can be hired. Rarity belongs to the hired character, not to this row.
struct DBMCharacter : LevelStats {
    // The numbers index the level caps in RarityToMaxLevel, so a rarity added or moved here needs
    // the same change there. Count is the number of entries, not a rarity.
    enum class Rarity { None, Common, Uncommon, Rare, Epic, Legendary, Count };
    // Starts at 1, so a row left at the default `character_kind` of 0 matches no kind and gets
    // ColorKindNone.
    enum class CharacterKind { Warrior = 1, Fighter, Knight, Thief, Archer, Gunner, Priest, Magician };

    static constexpr int MinLevel = 1;
    // Equals the cap of Legendary in RarityToMaxLevel.
    static constexpr int MaxLevel = 99;

    // Colours are RGBA from 0 to 1. The `f` on the divisor matters: 168 / 255 in integers would be
    // 0, not about 0.66.
    static constexpr glm::vec4 ColorRarityNone{168 / 255.0f, 148 / 255.0f, 138 / 255.0f, 1};
    static constexpr glm::vec4 ColorRarityCommon{160 / 255.0f, 160 / 255.0f, 160 / 255.0f, 1};
    static constexpr glm::vec4 ColorRarityUncommon{0, 180 / 255.0f, 132 / 255.0f, 1};
    static constexpr glm::vec4 ColorRarityRare{0, 132 / 255.0f, 180 / 255.0f, 1};
    static constexpr glm::vec4 ColorRarityEpic{157 / 255.0f, 114 / 255.0f, 183 / 255.0f, 1};
    static constexpr glm::vec4 ColorRarityLegendary{1, 174 / 255.0f, 44 / 255.0f, 1};

    static constexpr glm::vec4 ColorKindNone{1, 1, 1, 1};
    static constexpr glm::vec4 ColorKindWarrior{1, 174 / 255.0f, 44 / 255.0f, 1};
    static constexpr glm::vec4 ColorKindFighter{1, 132 / 255.0f, 164 / 255.0f, 1};
    static constexpr glm::vec4 ColorKindKnight{194 / 255.0f, 194 / 255.0f, 184 / 255.0f, 1};
    static constexpr glm::vec4 ColorKindThief{109 / 255.0f, 185 / 255.0f, 212 / 255.0f, 1};
    static constexpr glm::vec4 ColorKindArcher{0, 172 / 255.0f, 227 / 255.0f, 1};
    static constexpr glm::vec4 ColorKindGunner{146 / 255.0f, 146 / 255.0f, 146 / 255.0f, 1};
    static constexpr glm::vec4 ColorKindPriest{0, 180 / 255.0f, 132 / 255.0f, 1};
    static constexpr glm::vec4 ColorKindMagician{180 / 255.0f, 142 / 255.0f, 210 / 255.0f, 1};

    int character_id = 0;
    std::string name_key;
    std::string info_key;
    int character_kind = 0;
    std::string kind_key;
    std::string icon_key;
    std::string asset_name;
    /// The fixed skill; 0 or less draws one from the pool `skill_kind`.
    int skill_id = 0;
    // Read only when `skill_id` is 0 or less.
    int skill_kind = 0;
    /// The pool its talents are drawn from.
    int talent_kind = 0;

    // The life, atk, def, agi and mov columns are inherited from LevelStats but listed here among
    // the row's own.
    RECORD_FIELDS(character_id, name_key, info_key, character_kind, kind_key, icon_key, asset_name, life_min, life_max,
                  atk_min, atk_max, def_min, def_max, agi_min, agi_max, mov_min, mov_max, skill_id, skill_kind,
                  talent_kind)
    RECORD_KEY(int, character_id)

    CharacterKind characterKind() const { return static_cast<CharacterKind>(character_kind); }

    /// These three treat any value outside the enumeration as "none".
    static int RarityToMaxLevel(Rarity rarity);
    static glm::vec4 RarityToColor(Rarity rarity);
    static glm::vec4 CharaKindToColor(CharacterKind kind);
};

class DBMCharacterCache : public CacheMaster<int, DBMCharacter> {
public:
    DBMCharacterCache() : CacheMaster("dbm_character") {}
};
