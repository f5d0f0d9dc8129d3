/*
 * Dresses the town from two inputs: the population picks the background and the size of the crowd,
 * and industry records decide which shops stand. A shop changes in two steps: AddStageBuilding
 * stores the new record and lets the old building sink, then ReplaceBuilding puts up the next one
 * in the same slot. Walkers ask PikupNPCTarget where to go, which leads them to a shop's keeper or
 * across the field.
 */
#include "home/town/HomeStage.h"

#include "app/FormatText.h"
#include "app/XORandom.h"

REGISTER_COMPONENT(HomeStage);

const char* HomeStage::GetPopulationAreaName(int population) {
    // Each threshold belongs to the larger place: 999 is still a camp, 1000 a village and 10000 a
    // town.
    return population < PopulationVillage ? AreaNameCamp : population < PopulationTown ? AreaNameVillage : AreaNameTown;
}

int HomeStage::GetNPCByPopulation(int population) {
    return population < PopulationVillage ? CountNPCInCamp
           : population < PopulationTown  ? CountNPCInVillage
                                          : CountNPCInTown;
}

std::optional<std::string> HomeStage::GetIndustryAssetName(const DBTIndustry& industry) {
    if (!industry.IsContracted())
        return std::nullopt;
    // Industry 3 at level 5 gives "3_1" and at level 6 "3_2". The buildings in the deck are found
    // by this name.
    return FormatText("{0}_{1}", industry.industry_id, LvToTier(industry.lv));
}

void HomeStage::Bind(engine::Fields& fields) {
    BIND(m_TownAreaDeck, m_BuildingDeck, m_NPCDeck, m_FieldYRangeMin, m_FieldYRangeMax, m_FieldXRangeMin,
         m_FieldXRangeMax);
}

void HomeStage::OnFirstActive() {
    // FadeArea may have shown an area already, which the camp must not replace.
    if (!m_TownAreaDeck.Current())
        m_TownAreaDeck.Show(AreaNameCamp, GetObject(), 0);
}

void HomeStage::FadeArea(int population, float fadeTime) {
    // Without a matching area in the deck the present background stays, but the crowd still grows.
    if (const char* name = GetPopulationAreaName(population); m_TownAreaDeck.Has(name))
        m_TownAreaDeck.Show(name, GetObject(), fadeTime);
    AddNPC(GetNPCByPopulation(population));
}

void HomeStage::AddNPC(int limit) {
    const auto& templates = m_NPCDeck.npcPrefabs;
    // With no templates there is nothing to pick from, so the loop must not start.
    while (!templates.empty() && std::ssize(m_NPCWalkers) < limit) {
        const NPCAction& original = *templates[XORandom::RandRange(0, static_cast<int>(templates.size()))];
        const float x = XORandom::RandRange(m_FieldXRangeMin, m_FieldXRangeMax);
        const float y = XORandom::RandRange(m_FieldYRangeMin, m_FieldYRangeMax);
        engine::Object& walker = m_NPCWalkers.emplace_back(&engine::Clone(original, &GetObject()))->GetObject();
        walker.SetName(FormatText("{0}_{1}", original.GetObject().Name(), std::ssize(m_NPCWalkers)));
        // The height also serves as depth, so walkers are layered by how high they stand.
        walker.SetLocalPosition({x, y, y});
    }
}

void HomeStage::AddStageBuilding(const DBTIndustry& industry, float fadeTime) {
    const int id = industry.industry_id;
    const auto shop = std::ranges::find(m_BuildingCache, id, &Shop::industryId);
    if (shop == m_BuildingCache.end()) {
        if (StageBuilding* building = CreateBuilding(industry, static_cast<int>(m_BuildingCache.size()), fadeTime))
            m_BuildingCache.push_back({id, building, std::nullopt});
    } else if (shop->successor) {
        shop->successor = industry;
    } else if (shop->building->GetObject().Name() != GetIndustryAssetName(industry)) {
        // Stored before Hide, which calls back at once when there is no fade, and ReplaceBuilding
        // reads it. The callback takes the id, as an iterator would not survive a growing list.
        shop->successor = industry;
        shop->building->Hide(fadeTime, {this, [this, id, fadeTime] { ReplaceBuilding(id, fadeTime); }});
    }
}

void HomeStage::ReplaceBuilding(int industryId, float fadeTime) {
    // The entry is sure to be there: shops are erased only below, and a waiting successor keeps a
    // second Hide from starting.
    const auto shop = std::ranges::find(m_BuildingCache, industryId, &Shop::industryId);
    shop->building->GetObject().Destroy();
    // Taking the successor out marks the swap as finished; otherwise later records would only be
    // stored and never shown.
    shop->building = CreateBuilding(*std::exchange(shop->successor, {}), shop->building->BuildIndex, fadeTime);
    if (!shop->building)
        m_BuildingCache.erase(shop);
}

StageBuilding* HomeStage::CreateBuilding(const DBTIndustry& industry, int index, float fadeTime) {
    const auto name = GetIndustryAssetName(industry);
    const StageBuilding* original = name ? m_BuildingDeck.Find(*name) : nullptr;
    if (!original)
        return nullptr;

    StageBuilding& building = engine::Clone(*original, &GetObject());
    const int pair = index / 2;
    // Slots 0, 1, 2 and 3 stand at x = 1, -1, 3 and -3; height and depth stay those of the
    // original.
    const float distance = XShopGap * static_cast<float>(pair) + XShopHalfGap;
    const engine::Vec3 at = building.GetObject().LocalPosition();
    building.GetObject().SetLocalPosition({index % 2 == 0 ? distance : -distance, at.y, at.z});
    building.BuildIndex = index;
    building.Show(fadeTime);
    return &building;
}

void HomeStage::OnStageUpdate(GameMaster& gm, const CharaList& friends, const CharaList& enemies, float deltaTime) {
    for (NPCAction* walker : m_NPCWalkers) {
        if (walker)
            walker->DoAIAction(gm, friends, enemies, deltaTime);
    }
}

NPCTarget HomeStage::PikupNPCTarget(NPCAction& npc) {
    for (const Shop& shop : m_BuildingCache) {
        // The draw runs from 0 to 99, so a shop is tried in 20 of 100 cases. Earlier shops go
        // first: with two staffed ones, the first is chosen at 20 percent and the second at 16.
        if (XORandom::RandRange(0, 100) >= PercentNPCTalk)
            continue;
        if (NPCAction* keeper = shop.building->PickupNPC())
            return {{engine::Vec2(keeper->GetObject().Position()), 0}, keeper};
    }

    const float x = npc.GetObject().Position().x, left = PositionLimitLeft().x, right = PositionLimitRight().x;
    // The farther end is at least half the field away: between -10 and 10, a walker at 3 heads for
    // -10.
    const float farEnd = std::abs(x - left) > std::abs(x - right) ? left : right;
    return {{farEnd, XORandom::RandRange(m_FieldYRangeMin, m_FieldYRangeMax), 0}};
}
