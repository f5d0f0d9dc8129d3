/*
 * Joins industry masters to the player's rows to tell what is unlocked, contracted and buildable.
 * Listings take one snapshot of the rows as a map and pass it down through the setup methods, so
 * that all entries are judged against the same state. `Contract` and `Investment` start from the
 * same joined info and write a row only after their tests have passed. The model holds no data
 * itself: masters and rows live in the caches of `DBModel`.
 */
#include "rules/player/IndustryModel.h"

#include "app/AppTime.h"
#include "app/Saturate.h"
#include "data/DBModel.h"
#include "data/master/DBMBuildMaterial.h"
#include "data/master/DBMIndustryLv.h"
#include "rules/Lookup.h"
#include "rules/player/MaterialModel.h"
#include "rules/player/UserModel.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr const char* NoIndustryMaster = "m_industry is not found:";

DBTIndustryCache& Rows() {
    return DBModel::Instance().dbTIndustryCache();
}

} // namespace

std::optional<DBMIndustry> IndustryModel::GetMasterIndustry(int industryId) const {
    return DBModel::Instance().dbMIndustryCache().Find(industryId);
}

std::vector<DBMIndustry> IndustryModel::GetMasterIndustries() const {
    return OrderBy(DBModel::Instance().dbMIndustryCache().Records(), &DBMIndustry::sort_no);
}

std::vector<DBMIndustryUnlock> IndustryModel::GetMasterIndustryUnlocks(int industryId) const {
    return DBModel::Instance().dbMIndustryUnlockCache().FindByIndustryId(industryId);
}

std::optional<DBMBuild> IndustryModel::GetMasterMapBuild(int buildId) const {
    return DBModel::Instance().dbMBuildCache().Find(buildId);
}

// The number of rows in the level table serves as the highest level, which relies on levels
// running from 1 without gaps.
int IndustryModel::GetMaxLevel() const {
    return DBModel::Instance().dbMIndustryLvCache().RecordCount();
}

int IndustryModel::GetNextGold(int lv) const {
    const auto row = DBModel::Instance().dbMIndustryLvCache().Find(lv);
    // A level without a row costs 0.
    return row ? row->next_gold : 0;
}

IndustryModel::KeyValue IndustryModel::GetIndustryKeyValue() const {
    return ToKeyValue(Rows().Records(), &DBTIndustry::industry_id);
}

// A new row made here is not in the table until someone writes it.
DBTIndustry IndustryModel::GetPreparedIndustry(int industryId) const {
    return Rows().Find(industryId).value_or(DBTIndustry::CreateById(industryId));
}

std::vector<IndustryUnlockInfo> IndustryModel::GetIndustryUnlocks(int industryId, const KeyValue& kv_t_industry) const {
    std::vector<IndustryUnlockInfo> conditions;
    for (const DBMIndustryUnlock& unlock : GetMasterIndustryUnlocks(industryId)) {
        // The other industry must be both contracted and high enough: for `unlock_lv` 3, level 3
        // passes, while level 2 or a missing row fails.
        const auto row = FindValue(kv_t_industry, unlock.unlock_id);
        conditions.push_back({unlock, Require(GetMasterIndustry(unlock.unlock_id), NoIndustryMaster, unlock.unlock_id),
                              row && row->IsContracted() && row->lv >= unlock.unlock_lv});
    }
    return conditions;
}

IndustryInfo IndustryModel::SetupIndustryInfo(const DBMIndustry& m_industry, const KeyValue& kv_t_industry) const {
    const auto conditions = GetIndustryUnlocks(m_industry.industry_id, kv_t_industry);
    // `all_of` is true for an empty list, so an industry without conditions starts unlocked.
    return {m_industry, FindValue(kv_t_industry, m_industry.industry_id),
            std::ranges::all_of(conditions, &IndustryUnlockInfo::isAchieved), conditions};
}

std::vector<IndustryInfo> IndustryModel::GetIndustryInfos() const {
    const KeyValue rows = GetIndustryKeyValue();
    std::vector<IndustryInfo> infos;
    for (const DBMIndustry& master : GetMasterIndustries())
        infos.push_back(SetupIndustryInfo(master, rows));
    return infos;
}

IndustryInfo IndustryModel::GetIndustryInfo(int industryId) const {
    return SetupIndustryInfo(Require(GetMasterIndustry(industryId), NoIndustryMaster, industryId),
                             GetIndustryKeyValue());
}

int IndustryModel::CalculateIndustryPeoples() const {
    int people = 0;
    for (const DBTIndustry& row : Rows().Records()) {
        // Level 3 with 10 people a level and 50 for the contract adds 80. The sum is made in 64
        // bits and clamped after each industry, so the running total stays within an int.
        if (const auto master = GetMasterIndustry(row.industry_id); master && row.IsContracted())
            people = Saturate(int64_t{row.lv} * master->people_lv + master->people_contract + people);
    }
    return people;
}

bool IndustryModel::Contract(int industryId) {
    const IndustryInfo info = GetIndustryInfo(industryId);
    if (!info.IsUnlocked() || info.IsContracted())
        return false;
    // The whole row is written, so a row that existed without a contract is replaced and starts
    // again at level 1.
    Rows().Upsert({.industry_id = industryId,
                   .state = static_cast<int>(DBTIndustry::StateContract::Contracted),
                   .lv = 1,
                   .contract_ut = AppTime::UnixTime()});
    return true;
}

int IndustryModel::Investment(int industryId) {
    const IndustryInfo info = GetIndustryInfo(industryId);
    // Taken before the level rises, so it is the price of leaving the present level. Without a row
    // it is 0, and the test below refuses.
    const int cost = info.GetNextGold();
    if (!info.t_industry || info.IsMaxLevel() || !info.m_industry.IsCraftingKind() ||
        UserModel::Instance().GetUser().gold < cost)
        return 0;
    // Works on a copy; the table changes only with the upsert. The player's gold is compared above
    // but not deducted.
    DBTIndustry row = *info.t_industry;
    ++row.lv;
    Rows().Upsert(row);
    return cost;
}

void IndustryModel::ClearIndustory() {
    Rows().Drop();
}

std::vector<MapBuildInfo> IndustryModel::GetMapBuildInfo(int industryId) const {
    const KeyValue rows = GetIndustryKeyValue();
    std::vector<MapBuildInfo> infos;
    for (const DBMBuild& build : OrderBy(DBModel::Instance().dbMBuildCache().Records(), &DBMBuild::build_id)) {
        if (build.industry_id == industryId)
            infos.push_back(SetupMapBuildInfo(build, rows));
    }
    return infos;
}

// Level and materials are judged separately, so a building can have enough materials while its
// industry is still too low, or the reverse. An industry without a row fails the level test, and a
// building that needs no materials passes the material test.
MapBuildInfo IndustryModel::SetupMapBuildInfo(const DBMBuild& m_build, const KeyValue& kvIndustry) {
    const auto industry = FindValue(kvIndustry, m_build.industry_id);
    const auto needs = GetMapBuildMaterialInfos(m_build);
    return {m_build, industry && industry->lv >= m_build.industry_lv, needs,
            std::ranges::all_of(needs, &MapBuildMaterialInfo::IsEnough)};
}

std::vector<MapBuildMaterialInfo> IndustryModel::GetMapBuildMaterialInfos(const DBMBuild& m_build) {
    const MaterialModel& materials = MaterialModel::Instance();
    std::vector<MapBuildMaterialInfo> needs;
    for (const DBMBuildMaterial& need : DBModel::Instance().dbMBuildMaterialCache().FindByBuildId(m_build.build_id)) {
        // A missing material master throws, but missing stock is normal and is passed on as an
        // empty optional.
        needs.push_back(
            {Require(materials.GetMasterMaterial(need.material_id), "material not found:", need.material_id),
             materials.GetMaterial(need.material_id), need.need_count});
    }
    return needs;
}
