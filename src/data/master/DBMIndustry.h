#pragma once

#include "data/table/CacheMaster.h"

/// An industry of the town, which the player contracts and invests in.
struct DBMIndustry {
    enum class IndustryKind { Build = 1, Craft };

    int industry_id = 0;
    int sort_no = 0;
    int industry_kind = 0;
    std::string name_key;
    std::string info_key;
    std::string icon_key;
    int unlock_cost = 0;
    /// Its investments cost this percentage of DBMIndustryLv::next_gold.
    int lv_rate = 0;
    int contract_gp = 0;
    /// Population added by the contract, and by each level.
    int people_contract = 0;
    int people_lv = 0;

    RECORD_FIELDS(industry_id, sort_no, industry_kind, name_key, info_key, icon_key, unlock_cost, lv_rate, contract_gp,
                  people_contract, people_lv)
    RECORD_KEY(int, industry_id)

    IndustryKind industryKind() const { return static_cast<IndustryKind>(industry_kind); }
    bool IsBuildingKind() const { return industryKind() == IndustryKind::Build; }
    bool IsCraftingKind() const { return industryKind() == IndustryKind::Craft; }
};

class DBMIndustryCache : public CacheMaster<int, DBMIndustry> {
public:
    DBMIndustryCache() : CacheMaster("dbm_industry") {}
};
