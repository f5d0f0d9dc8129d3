#pragma once

#include "data/table/CacheMaster.h"

/// A lasting bonus granted by a material or a title. The player's bonuses of one kind add up.
struct DBMEnchant {
    enum class EnchantKind {
        MovePercent = 11,
        DropPercent,
        CriticalPercent,
        EvastionPercent,
        CureValPerSec,
        CoinGunAttackVal,
    };

    int enchant_id = 0;
    int enchant_kind = 0;
    /// A format text whose one argument is `value`.
    std::string info_key;
    int value = 0;

    RECORD_FIELDS(enchant_id, enchant_kind, info_key, value)
    RECORD_KEY(int, enchant_id)

    EnchantKind enchantKind() const { return static_cast<EnchantKind>(enchant_kind); }
};

class DBMEnchantCache : public CacheMaster<int, DBMEnchant> {
public:
    DBMEnchantCache() : CacheMaster("dbm_enchant") {}
};
