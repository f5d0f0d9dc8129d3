/*
 * Answers who may wear a material, in which slot and with what talent, and groups the crafted
 * materials by industry on import.
 */
#include "data/master/DBMMaterial.h"

bool DBMMaterial::IsEquipable(DBMCharacter::CharacterKind characterKind) const {
    // The mask keeps the shift below 32. With equip_jobs 6 (bits 1 and 2), kinds 1 and 2 pass and
    // kind 3 fails.
    return (static_cast<uint32_t>(equip_jobs) >> (static_cast<uint32_t>(characterKind) & 31) & 1) != 0;
}

bool DBMMaterial::IsMatchSlot(DBTCharacter::EquipSlot slot) const {
    return (slot == DBTCharacter::EquipSlot::EquipMain) == (equipPart() == EquipPart::Main);
}

std::optional<TalentInfo> DBMMaterial::ToTalentInfo() const {
    // Checked before the cast, so a talent_type of 0 yields no talent.
    if (!DBMTalent::IsTalentType(talent_type))
        return std::nullopt;
    return TalentInfo(static_cast<DBMTalent::TalentType>(talent_type), value, material_id);
}

std::vector<DBMMaterial> DBMMaterialCache::FindByIndustryId(int industryId) const {
    return m_KVCraftMaterials.Find(industryId);
}

void DBMMaterialCache::OnAfterImport() {
    auto crafted = GetAllRecords();
    // Works on a copy: materials that no industry crafts form no group, but stay in the table.
    std::erase_if(crafted, [](const DBMMaterial& row) { return row.industry_id <= 0; });
    m_KVCraftMaterials.Build(std::move(crafted), &DBMMaterial::industry_id,
                             [](const DBMMaterial& row) { return std::pair(row.industry_lv, row.material_id); });
}
