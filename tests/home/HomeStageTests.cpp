/*
 * Checks the town on the home map: its background and crowd, its shops and where its walkers go.
 * Each test changes the town through its public calls, waits for fades to end where there are any,
 * and then looks at the objects that are left in the scene.
 */
#include "home/town/HomeStage.h"
#include "stage/scenery/StageBackground.h"
#include "tests/home/MapScene.h"

namespace {

class TownStage : public MapScene {
protected:
    using Shops = std::map<std::string, float>;

    void Add(int industryId, int lv, float fadeTime = 0) {
        town.AddStageBuilding({.industry_id = industryId, .state = lv > 0, .lv = lv}, fadeTime);
    }

    Shops Standing() const {
        Shops shops;
        for (const StageBuilding* shop : town.GetObject().GetAllInChildren<StageBuilding>())
            EXPECT_TRUE(shops.emplace(shop->GetObject().Name(), shop->GetObject().Position().x).second);
        return shops;
    }

    HomeStage& town = *engine::scenes::FindComponent<HomeStage>();
};

} // namespace

TEST_F(TownStage, TheAreaFollowsThePopulationAndTheCrowdOnlyGrows) {
    const struct {
        int population;
        const char* area;
        size_t people;
    } days[] = {{999, "town01", 5}, {1000, "town02", 10}, {10000, "town03", 20}, {500, "town01", 20}};
    // The order of the days matters: the last one brings back the first area but keeps the 20
    // people of the day before.
    for (const auto& [population, area, people] : days) {
        town.FadeArea(population, HomeStage::TimeFade);
        Wait(1.2f);
        const auto shown = town.GetObject().GetAllInChildren<StageBackground>();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0]->GetObject().Name(), area);
        EXPECT_EQ(town.GetObject().GetAllInChildren<NPCAction>().size(), people);
    }
}

TEST_F(TownStage, AShopKeepsItsSlotAndIsReplacedOnceFromTheNewestRecord) {
    for (const int id : {101, 201, 102, 103, 104})
        Add(id, 5);
    Add(102, 6, HomeStage::TimeFade);
    // This comes while the change to level 6 is still fading, and only the building for level 16
    // may remain.
    Add(102, 16, HomeStage::TimeFade);
    Add(103, 0, HomeStage::TimeFade);
    Wait(1.2f);
    EXPECT_EQ(Standing(), (Shops{{"101_1", 1}, {"102_3", -1}, {"104_1", -3}}));
}

TEST_F(TownStage, WalkersHeadForTheFarEndOrAShopkeeper) {
    town.FadeArea(0, 0);
    NPCAction& walker = *town.GetObject().GetInChildren<NPCAction>();
    for (const float x : {-2.0f, 2.0f}) {
        walker.GetObject().SetPosition({x, 0, 0});
        EXPECT_EQ(town.PikupNPCTarget(walker).position.x, -5 * x);
    }

    Add(101, 1);
    int talks = 0;
    for (int i = 0; i < 1000; ++i)
        talks += town.PikupNPCTarget(walker).partner != nullptr;
    // About one pick in five is a shopkeeper. The standard deviation over 1000 picks is near 13,
    // so a margin of 60 hardly ever fails by chance.
    EXPECT_NEAR(talks, 200, 60);
}
