#pragma once

#include "data/table/CacheTable.h"

/// How many of a material the player holds. A row stays when its count falls to 0.
struct DBTMaterial {
    enum class State { None, Own };

    int material_id = 0;
    int count = 0;
    int unlocked = 0;
    int state = 0;

    RECORD_FIELDS(material_id, count, unlocked, state)
    RECORD_KEY(int, material_id)

    DBTMaterial() = default;
    DBTMaterial(int materialId, int heldCount)
        : material_id(materialId), count(heldCount), state(static_cast<int>(State::Own)) {}

    /// Whether the player has the material's enchantment.
    bool IsUnlocked() const { return unlocked != Locked; }
    void SetIsUnlocked(bool isUnlocked) { unlocked = isUnlocked ? Unlocked : Locked; }
    State stateOwn() const { return static_cast<State>(state); }
    void SetStateOwn(State own) { state = static_cast<int>(own); }

    void WriteProperties(JsonWriter& out) const;
    void ReadProperty(std::string_view name, const engine::Value& value);

private:
    static constexpr int Locked = 0;
    static constexpr int Unlocked = 1;
};

class DBTMaterialCache : public CacheTable<int, DBTMaterial> {
public:
    DBTMaterialCache() : CacheTable("dbt_material") {}
};
