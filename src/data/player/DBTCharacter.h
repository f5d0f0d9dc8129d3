#pragma once

#include "data/table/AutoKeyTable.h"

/// A hired guard.
struct DBTCharacter {
    enum class LifeState { Active, CureAwait };
    enum class EquipSlot { None, EquipMain, EquipSub };

    static constexpr int Life1PercentValue = 100;
    static constexpr int LifeMaxPercentValue = 10000;
    static constexpr int CurePerSec = 333;

    int64_t character_uid = 0;
    int character_id = 0;
    int rarity = 0;
    int skill_id = 0;
    /// 0 is an empty talent slot.
    int talent1_id = 0;
    int talent2_id = 0;
    int talent3_id = 0;
    int talent4_id = 0;
    int talent5_id = 0;
    /// What is worn in the main slot and the sub slot; 0 for nothing.
    int material_id1 = 0;
    int material_id2 = 0;
    int lv = 0;
    int enhance = 0;
    /// 0 to LifeMaxPercentValue.
    int life_now = 0;
    int life_state = 0;

    RECORD_FIELDS(character_uid, character_id, rarity, skill_id, talent1_id, talent2_id, talent3_id, talent4_id,
                  talent5_id, material_id1, material_id2, lv, enhance, life_now, life_state)
    RECORD_KEY(int64_t, character_uid)

    /// The filled talent slots, in order.
    std::vector<int> GetTalentIds() const;
    LifeState lifeState() const { return static_cast<LifeState>(life_state); }
    void SetLifeState(LifeState state) { life_state = static_cast<int>(state); }

    void WriteProperties(JsonWriter& out) const;
    void ReadProperty(std::string_view name, const engine::Value& value);
};

class DBTCharacterCache : public AutoKeyTable<int64_t, DBTCharacter> {
public:
    DBTCharacterCache() : AutoKeyTable("dbt_character") {}
};
