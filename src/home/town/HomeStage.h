#pragma once

#include "data/player/DBTIndustry.h"
#include "home/town/StageBuilding.h"
#include "stage/driver/IHomeStage.h"
#include "stage/scenery/StageAreaDeck.h"
#include "stage/scenery/StageNPCDeck.h"

/// The town behind the home screen. Its background and its crowd follow the population, and every contracted craft has
/// a shop, in slots that alternate right and left of the centre.
class HomeStage : public engine::Component, public IHomeStage {
public:
    static constexpr int PopulationVillage = 1000;
    static constexpr int PopulationTown = 10000;
    static constexpr const char* AreaNameCamp = "town01";
    static constexpr const char* AreaNameVillage = "town02";
    static constexpr const char* AreaNameTown = "town03";
    static constexpr int CountNPCInCamp = 5;
    static constexpr int CountNPCInVillage = 10;
    static constexpr int CountNPCInTown = 20;
    static constexpr int Tier2Level = 6;
    static constexpr int Tier3Level = 16;
    static constexpr float XShopGap = 2;
    static constexpr float XShopHalfGap = 1;
    static constexpr int PercentNPCTalk = 20;
    static constexpr float TimeFade = 0.5f;

    static const char* GetPopulationAreaName(int population);
    static int GetNPCByPopulation(int population);
    static int LvToTier(int lv) { return lv >= Tier3Level ? 3 : lv >= Tier2Level ? 2 : 1; }
    /// None for an industry that is not contracted.
    static std::optional<std::string> GetIndustryAssetName(const DBTIndustry& industry);

    void Bind(engine::Fields& fields) override;

    /// The crowd never shrinks.
    void FadeArea(int population, float fadeTime);
    /// Places, replaces or removes the industry's shop. While the old one is still sinking, the newest record wins.
    void AddStageBuilding(const DBTIndustry& industry, float fadeTime);

    void OnStageUpdate(GameMaster& gm, const CharaList& friends, const CharaList& enemies, float deltaTime) override;
    NPCTarget PikupNPCTarget(NPCAction& npc) override;
    float FieldYRangeMin() const override { return m_FieldYRangeMin; }
    float FieldYRangeMax() const override { return m_FieldYRangeMax; }
    engine::Vec3 PositionLimitLeft() const { return GetObject().Position() + engine::Vec3(m_FieldXRangeMin, 0, 0); }
    engine::Vec3 PositionLimitRight() const { return GetObject().Position() + engine::Vec3(m_FieldXRangeMax, 0, 0); }

protected:
    void OnFirstActive() override;

private:
    struct Shop {
        int industryId;
        engine::Handle<StageBuilding> building;
        /// What is to stand here once the building has sunk.
        std::optional<DBTIndustry> successor;
    };

    void AddNPC(int limit);
    StageBuilding* CreateBuilding(const DBTIndustry& industry, int index, float fadeTime);
    void ReplaceBuilding(int industryId, float fadeTime);

    StageAreaDeck m_TownAreaDeck;
    StageBuildingDeck m_BuildingDeck;
    StageNPCDeck m_NPCDeck;
    float m_FieldYRangeMin = -0.1f;
    float m_FieldYRangeMax = 0.1f;
    float m_FieldXRangeMin = -10;
    float m_FieldXRangeMax = 10;

    /// In the order in which they were first placed.
    std::vector<Shop> m_BuildingCache;
    std::vector<engine::Handle<NPCAction>> m_NPCWalkers;
};
