#pragma once

#include "app/SingletonBase.h"
#include "data/master/DBMBuild.h"
#include "data/master/DBMIndustry.h"
#include "data/master/DBMIndustryUnlock.h"
#include "data/player/DBTIndustry.h"
#include "rules/player/IndustryInfo.h"
#include "rules/player/InvestmentInfo.h"
#include "rules/world/MapBuildInfo.h"

#include <map>
#include <optional>
#include <vector>

/// The guild's businesses in the current world: contracts, investment, crafting and the buildings they allow. Gold and
/// guild points are the caller's to settle. A refusal changes nothing, and neither does the error for a missing master.
class IndustryModel : public SingletonBase<IndustryModel> {
public:
    using KeyValue = std::map<int, DBTIndustry>;

    std::optional<DBMIndustry> GetMasterIndustry(int industryId) const;
    /// In display order.
    std::vector<DBMIndustry> GetMasterIndustries() const;
    std::vector<DBMIndustryUnlock> GetMasterIndustryUnlocks(int industryId) const;
    std::optional<DBMBuild> GetMasterMapBuild(int buildId) const;
    int GetMaxLevel() const;
    /// The price of leaving a level, before the industry's own rate.
    int GetNextGold(int lv) const;

    KeyValue GetIndustryKeyValue() const;
    DBTIndustry GetPreparedIndustry(int industryId) const;
    std::vector<IndustryUnlockInfo> GetIndustryUnlocks(int industryId, const KeyValue& kv_t_industry) const;
    IndustryInfo SetupIndustryInfo(const DBMIndustry& m_industry, const KeyValue& kv_t_industry) const;
    std::vector<IndustryInfo> GetIndustryInfos() const;
    IndustryInfo GetIndustryInfo(int industryId) const;
    int CalculateIndustryPeoples() const;

    /// False when the industry is locked or contracted already.
    bool Contract(int industryId);
    /// Raises a crafting industry by one level and gives the price to charge; 0 when refused.
    int Investment(int industryId);
    /// The industry's products that have a recipe. Throws when it has products but was never contracted.
    std::vector<InvestmentInfo> GetInvestmentInfos(int industryId) const;
    /// Turns raw materials into products; false when any is short. Levels are the caller's to test.
    bool Craft(int materialId, int count);
    /// Forgets every contract, for a new world.
    void ClearIndustory();

    std::vector<MapBuildInfo> GetMapBuildInfo(int industryId) const;
    static MapBuildInfo SetupMapBuildInfo(const DBMBuild& m_build, const KeyValue& kvIndustry);
    static std::vector<MapBuildMaterialInfo> GetMapBuildMaterialInfos(const DBMBuild& m_build);
};
