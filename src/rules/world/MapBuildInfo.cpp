/*
 * Finds the display name of a building's industry by going from the building to the industry
 * master and from there to the text table.
 */
#include "rules/world/MapBuildInfo.h"

#include "app/AppText.h"
#include "rules/Lookup.h"
#include "rules/player/IndustryModel.h"

std::string MapBuildInfo::GetIndustryName() const {
    const auto industry = IndustryModel::Instance().GetMasterIndustry(m_build.industry_id);
    return AppText::GetStr(Require(industry, "industry not found:", m_build.industry_id).name_key);
}
