#pragma once

#include "data/master/DBMTalent.h"

/// A talent that a guard has, of its own or from something it wears.
struct TalentInfo {
    static constexpr const char* KeyInfo = "m_talent_";

    /// The text key of its description.
    std::string info_key;
    DBMTalent::TalentType talentType{};
    int value = 0;
    /// The equipment that gives it; 0 for the guard's own.
    int material_id = 0;

    TalentInfo() = default;
    TalentInfo(DBMTalent::TalentType type, int amount, int materialId)
        : info_key(KeyInfo + std::to_string(static_cast<int>(type))),
          talentType(type),
          value(amount),
          material_id(materialId) {}

    bool IsEquipTalent() const { return material_id > 0; }
};
