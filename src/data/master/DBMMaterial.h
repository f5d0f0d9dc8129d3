#pragma once

#include "data/TalentInfo.h"
#include "data/master/DBMCharacter.h"
#include "data/player/DBTCharacter.h"
#include "data/table/CacheMaster.h"
#include "data/table/GroupIndex.h"

/// A raw material, a building material or a piece of equipment.
struct DBMMaterial {
    enum class MaterialKind { None, Material, BuildMat, Equipment, PlayerComsume, PlayerEquip };
    enum class EquipPart { None, Main, Sub };

    int material_id = 0;
    int material_kind = 0;
    std::string name_key;
    std::string info_key;
    std::string icon_key;
    /// The industry that crafts it; 0 or less for none.
    int industry_id = 0;
    /// Crafting needs this industry level and this total town level.
    int industry_lv = 0;
    int town_lv = 0;
    /// Gold and guild points for each unit crafted or sold.
    int cost = 0;
    int craft_gp = 0;
    int sell_gp = 0;
    int sell_coin = 0;
    int enchant_id = 0;
    int talent_type = 0;
    int eff_type = 0;
    /// The amount of the talent it gives its wearer.
    int value = 0;
    std::string asset_name;
    /// Bit k is set when character kind k may wear it.
    int equip_jobs = 0;
    int equip_part = 0;

    RECORD_FIELDS(material_id, material_kind, name_key, info_key, icon_key, industry_id, industry_lv, town_lv, cost,
                  craft_gp, sell_gp, sell_coin, enchant_id, talent_type, eff_type, value, asset_name, equip_jobs,
                  equip_part)
    RECORD_KEY(int, material_id)

    MaterialKind materialKind() const { return static_cast<MaterialKind>(material_kind); }
    EquipPart equipPart() const { return static_cast<EquipPart>(equip_part); }
    bool IsGuardEquipment() const { return materialKind() == MaterialKind::Equipment; }
    bool IsEquipable(DBMCharacter::CharacterKind characterKind) const;
    /// The main slot takes main parts only; every other slot takes everything else.
    bool IsMatchSlot(DBTCharacter::EquipSlot slot) const;
    /// The talent its wearer gains, if any.
    std::optional<TalentInfo> ToTalentInfo() const;
};

class DBMMaterialCache : public CacheMaster<int, DBMMaterial> {
public:
    DBMMaterialCache() : CacheMaster("dbm_material") {}

    /// What the industry crafts, by ascending industry level, then id.
    std::vector<DBMMaterial> FindByIndustryId(int industryId) const;

private:
    void OnAfterImport() override;

    GroupIndex<DBMMaterial> m_KVCraftMaterials;
};
