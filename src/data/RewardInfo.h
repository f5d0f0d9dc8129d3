/*
 * Describes a reward and settles which of its fields counts when several are set.
 */
#pragma once

/// One reward. Whatever else is set, it pays only its `kind()`.
struct RewardInfo {
    enum class Kind { None, Chara, Item, Coin, Vmoney, Material };

    int item_id = 0;
    int item_count = 0;
    int material_id = 0;
    int material_count = 0;
    int character_id = 0;
    int rarity = 0;
    /// Gold.
    int coin = 0;
    /// Gems.
    int vmoney = 0;

    bool operator==(const RewardInfo&) const = default;

    // The first positive field wins, in the order tested: vmoney 5 with coin 100 is Vmoney. Counts
    // are not consulted.
    Kind kind() const {
        if (vmoney > 0)
            return Kind::Vmoney;
        if (item_id > 0)
            return Kind::Item;
        if (character_id > 0)
            return Kind::Chara;
        if (coin > 0)
            return Kind::Coin;
        return material_id > 0 ? Kind::Material : Kind::None;
    }
};
