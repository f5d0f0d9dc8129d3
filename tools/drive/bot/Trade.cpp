/*
 * Runs the guild's economy: it collects from buildings, contracts and improves industries, places
 * buildings, crafts and sells. Each errand reads the models to decide what is worthwhile and then
 * carries it out through Hands. IsAffordable holds back spending on industries and buildings,
 * while CraftCount sets the size of each crafting batch. The errands share no state of their own;
 * what one spends or earns reaches the next through the models.
 */
#include "rules/player/CharacterModel.h"
#include "rules/player/IndustryModel.h"
#include "rules/player/MaterialModel.h"
#include "rules/world/WorldModel.h"
#include "screens/guild/IndustryNodeButton.h"
#include "screens/map/MapBuildingButton.h"
#include "tools/drive/Finger.h"
#include "tools/drive/bot/Errands.h"
#include "tools/drive/bot/Hands.h"

namespace bot {

namespace {

using Kind = DBMMaterial::MaterialKind;

/// Fewer pieces are not worth the taps.
constexpr int Batch = 8;
/// Building materials are neither sold nor crafted beyond this stock.
constexpr int BuildingReserve = 20;

DBTWorld World() {
    return WorldModel::Instance().currentWorld().value();
}

/// The party comes first: the guild spends no more on one thing than on some levels for a guard of this world.
bool IsAffordable(int price, int levels) {
    const int topLv = WorldModel::Instance().currentWorldMaster()->enemy_lv_max;
    // Both limits must hold. If that level costs 1000 gold, 2 levels allow a price of up to 1000
    // and 3 levels up to 1500, however much gold there is. The product is widened to 64 bits
    // before it is halved.
    return price <= Gold() && price <= int64_t{levels} * CharacterModel::Instance().GetNextCost(topLv - 1) / 2;
}

void OpenIndustry(Hands& hands, int industryId) {
    hands.GoTo("tabGuild");
    hands.Select("btnIndustry");
    // The button is looked up by the id it carries, since the buttons of all industries share one
    // type. Null means that it is not on show.
    hands.Press("an industry", [industryId]() -> const engine::Object* {
        for (const auto* button : finger::Require("homeView").GetAllInChildren<IndustryNodeButton>()) {
            if (button->IndustryId() == industryId)
                return &button->GetObject();
        }
        return nullptr;
    });
}

/// The building that brings the most people to a free cell in reach of a town.
std::optional<DBMBuild> BestBuilding(const DBTWorld& world, const DBTMap& cell) {
    WorldModel& model = WorldModel::Instance();
    if (!cell.IsExist() || cell.IsLocked() || cell.IsTownMap() || cell.IsBuilded() || cell.IsBoss())
        return {};
    std::optional<DBMBuild> best;
    const int areaType = WorldModel::GetMasterArea(cell.area_id)->area_type;
    for (const MapBuildInfo& info : WorldModel::GetMapBuildInfoInArea(areaType, false, true)) {
        // Only a strictly higher build_pt replaces the best, so the first of equals stays.
        if (info.CanBuilding(Gold()) && IsAffordable(info.m_build.cost, 2) &&
            (!best || info.m_build.build_pt > best->build_pt))
            best = info.m_build;
    }
    const auto reaches = [&](const DBTMap& town) {
        return town.IsTownMap() && town.IsUnlocked() && model.InRangeTown(town, cell);
    };
    // The towns are searched only once an affordable building is known. One unlocked town in range
    // is enough.
    return best && std::ranges::any_of(world.maps, reaches) ? best : std::nullopt;
}

bool FillsEmptySlot(const DBMMaterial& piece) {
    const PartyInfo party = CharacterModel::Instance().GetCurrentParty().value();
    return std::ranges::any_of(party.members(), [&](const CharaStatusPtr& member) {
        // Every part other than Main is checked against the sub slot. One member who can wear the
        // piece and has that slot free is enough.
        const bool isMain = piece.equipPart() == DBMMaterial::EquipPart::Main;
        return piece.IsEquipable(member->mCharacter().characterKind()) &&
               !(isMain ? member->EquipMain() : member->EquipSub());
    });
}

/// How many of a product to make now.
int CraftCount(const InvestmentInfo& recipe) {
    const DBMMaterial& product = recipe.m_material;
    if (!recipe.CanCraft() || product.cost > Gold())
        return 0;
    // The divisor is at least 1, so a free product does not divide by zero. With 1000 gold and a
    // cost of 30 this gives 33; an ingredient with 50 in stock and 4 needed per piece then lowers
    // it to 12.
    int most = static_cast<int>(std::min<int64_t>(Gold() / std::max(product.cost, 1), 99));
    for (const CraftSourceInfo& source : recipe.sources)
        most = std::min(most, source.count / source.need);
    switch (product.materialKind()) {
    // The kinds differ in how eager they are. Materials are made in full from 4 pieces up.
    // Building materials need enough for 8 and then use only half of what is possible, so 9
    // possible pieces become 4. Anything else is made singly, as the conditions turn into 1 or 0,
    // and only while none is owned.
    case Kind::Material: return most >= Batch / 2 ? most : 0;
    case Kind::BuildMat: return most >= Batch && recipe.HaveCount() < BuildingReserve ? most / 2 : 0;
    case Kind::Equipment: return recipe.HaveCount() == 0 && FillsEmptySlot(product);
    default: return recipe.HaveCount() == 0;
    }
}

} // namespace

void Harvest(Hands& hands) {
    // The loop walks a copy, so taps that change the model cannot disturb it. The boss check below
    // asks for the current world again.
    const DBTWorld world = World();
    for (const DBTBuild& building : world.buildings) {
        if (WorldModel::Instance().GetBuildPopInfo(building.no) && !World().GetBoss(building.no))
            hands.TapCell(building.no);
    }
}

void GrowIndustries(Hands& hands) {
    IndustryModel& model = IndustryModel::Instance();
    for (const DBMIndustry& industry : model.GetMasterIndustries()) {
        const IndustryInfo info = model.GetIndustryInfo(industry.industry_id);
        // A first contract may cost up to 3 half levels. An investment is tested at twice its
        // price against 2, so it must leave at least as much gold as it takes and stay within half
        // a level's cost.
        if (!info.IsContracted() && info.IsUnlocked() && IsAffordable(industry.unlock_cost, 3)) {
            OpenIndustry(hands, industry.industry_id);
            hands.Press("btnContract");
        } else if (info.IsContracted() && industry.IsCraftingKind() && !info.IsMaxLevel() &&
                   IsAffordable(info.GetNextGold() * 2, 2)) {
            OpenIndustry(hands, industry.industry_id);
            hands.Press("btnInvestment");
        }
    }
}

void Build(Hands& hands) {
    const DBTWorld world = World();
    for (const DBTMap& cell : world.maps) {
        const std::optional<DBMBuild> building = BestBuilding(world, cell);
        if (!building)
            continue;
        hands.TapCell(cell.no);
        hands.Press("btnBuild");
        // The popup's buttons share one name, so the right one is found by its build_id.
        hands.Press(building->prefab_key, [&]() -> const engine::Object* {
            for (const engine::Object* button : finger::FindAll("mapBuildingPopup/btnBuildBase")) {
                if (button->Get<MapBuildingButton>()->BuildInfo()->m_build.build_id == building->build_id)
                    return button;
            }
            return nullptr;
        });
        // One building per call: the gold and the free cells have changed, and `world` still shows
        // them as they were.
        return;
    }
}

void Craft(Hands& hands) {
    IndustryModel& model = IndustryModel::Instance();
    for (const IndustryInfo& industry : model.GetIndustryInfos()) {
        const int id = industry.m_industry.industry_id;
        // An industry without a contract counts as having no recipes, which skips the loop below.
        const size_t recipeCount = industry.IsContracted() ? model.GetInvestmentInfos(id).size() : 0;
        bool isOpen = false;
        // The finest products have the first call on the ingredients.
        for (size_t i = recipeCount; i-- > 0;) {
            // Fetched again on every turn, because crafting the previous product has used up gold
            // and ingredients that this count depends on.
            const InvestmentInfo recipe = model.GetInvestmentInfos(id)[i];
            const int count = CraftCount(recipe);
            if (count == 0)
                continue;
            // The industry is opened at the first product worth making, and stays open for the
            // rest. An industry with nothing to make is never opened.
            if (!std::exchange(isOpen, true))
                OpenIndustry(hands, id);
            const std::string row = "industryDetailPopup/" + recipe.m_material.icon_key;
            hands.RaiseCount(row, count);
            hands.Press(row + "/btnCraft");
        }
    }
}

void Sell(Hands& hands) {
    for (const MaterialInfo& stock : MaterialModel::Instance().GetMaterialInfos()) {
        const Kind kind = stock.m_material.materialKind();
        // Twice the reserve is kept, while crafting stops at one reserve, so freshly crafted
        // pieces are not sold straight away. A stock of 60 building materials leaves 20 to spare.
        const int spare = stock.HaveCount() - (kind == Kind::BuildMat ? 2 * BuildingReserve : 0);
        const bool isCrafted = stock.m_material.industry_id > 0;
        // Products of an industry sell from 4 spare pieces, other materials only from 16.
        if ((kind != Kind::Material && kind != Kind::BuildMat) || spare < (isCrafted ? Batch / 2 : 2 * Batch))
            continue;
        hands.GoTo("tabGuild");
        hands.Select("btnMaterial");
        hands.Press("pnlGuildAction/" + stock.m_material.icon_key);
        hands.RaiseCount("materialSellPopup", spare);
        hands.Press("materialSellPopup/btnDecide");
    }
}

} // namespace bot
