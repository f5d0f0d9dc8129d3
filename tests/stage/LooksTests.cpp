/*
 * Checks how avatars and plants are drawn and moved, using objects that stand ready in the
 * TestLooks scene. The fixture loads the scene and steps it once; tests then fetch objects by
 * name, change them and read the result from mesh vertices, angles or velocities. Plant rules are
 * checked without a scene.
 */
#include "engine/core/Time.h"
#include "engine/physics/Body2D.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scenes.h"
#include "stage/avatar/AvatarMaterial.h"
#include "stage/avatar/BoneBreaker.h"
#include "stage/plant/Plant.h"

#include <gtest/gtest.h>

namespace {

class Looks : public testing::Test {
protected:
    // The runtime is a member, so it already exists when the scene loads. The step lets the
    // components start before a test reads them.
    Looks() {
        engine::scenes::Load("TestLooks");
        runtime.Step();
    }

    // Both lookups are dereferenced unchecked, so a name must exist in the scene. A slash leads to
    // a child.
    static engine::Object& Named(const char* name) { return *engine::scenes::Find("TestLooks")->Find(name); }

    engine::Runtime runtime;
};

TEST_F(Looks, AHelmetHidesTheHairFromItsRimUpUntilItComesOff) {
    auto& avatar = *Named("helmed").Get<AvatarMaterial>();
    const auto shown = [&] {
        const auto& vertices = avatar.targetRenderer()->GetMesh().vertices;
        // A hidden quad has its texture coordinates at zero; the last of its four vertices stands
        // for the whole.
        const auto shows = [&](size_t quad) { return vertices[quad + 3].uv != engine::Vec2(0); };
        return std::array{shows(AvatarMaterial::UVIndexHair), shows(AvatarMaterial::UVIndexHairBack),
                          shows(AvatarMaterial::UVIndexHairFront)};
    };
    EXPECT_EQ(shown(), (std::array{false, true, false}));
    avatar.SetAvatarPart(*AvatarMaterial::HeadExtLoadFromAsset("circlet"));
    EXPECT_EQ(shown(), (std::array{true, true, true}));
    EXPECT_NE(AvatarMaterial::HeadLoadFromAsset(1), nullptr);
    // An unknown head gives null and does not throw.
    EXPECT_EQ(AvatarMaterial::HeadLoadFromAsset(7), nullptr);
}

TEST_F(Looks, SpringBonesSwingAndSurviveStoppedTime) {
    engine::Object& avatar = Named("bare");
    const engine::Object& hair = *avatar.Find("m_HairBackTransform");
    runtime.Run(0.2f);
    EXPECT_NEAR(hair.Angle(), 0, 0.01f);

    // Steps of zero length could leave NaN in the springs, which would fail the last comparison.
    engine::SetTimeScale(0);
    runtime.Run(0.1f);
    engine::SetTimeScale(1);
    avatar.SetLocalPosition(avatar.LocalPosition() + engine::Vec3(0.2f, 0, 0));
    runtime.Run(0.1f);
    // The avatar moved right and the hair lags behind.
    EXPECT_LT(hair.Angle(), -5);
}

TEST_F(Looks, ABrokenRigFliesApart) {
    Named("bare").Get<BoneBreaker>()->DoneBreak(Named("bare").Position());
    EXPECT_GT(Named("bare/m_HarFrontTransform").Get<engine::Body2D>()->Velocity().y, 4);
}

TEST_F(Looks, OneSeedGrowsOnePlantAndBadRulesGrowNone) {
    const auto uvs = [](const char* name) {
        std::vector<engine::Vec2> all;
        for (const engine::Vertex& vertex : Named(name).Get<Plant>()->meshRenderer()->GetMesh().vertices)
            all.push_back(vertex.uv);
        return all;
    };
    const auto grown = uvs("tree");
    EXPECT_GT(grown.size(), 100u);
    EXPECT_EQ(uvs("twin"), grown);

    Plant& plant = *Named("tree").Get<Plant>();
    plant.config()->ruleGs.clear();
    plant.GeneratePlant();
    // Without rules the earlier mesh must stay as it was.
    EXPECT_EQ(uvs("tree"), grown);

    // One segment, whose tip lacks the bones above it: an elbow, a tip and a leaf.
    plant.config()->initiator = "F";
    plant.GeneratePlant();
    EXPECT_EQ(uvs("tree").size(), 10u + 4 + 4);
}

TEST(PlantRules, ArePickedByTheirShareOfTheRates) {
    std::vector<PlantConfig::Rule> rules = {{3, "ff"}, {1, "G"}};
    PlantConfig::NormalizeRule(rules);
    // Rates 3 and 1 become shares of 0.75 and 0.25. The upper bound belongs to the first rule, and
    // its text comes back in capitals.
    EXPECT_EQ(PlantConfig::GetRule(rules, 0.75f), "FF");
    EXPECT_EQ(PlantConfig::GetRule(rules, 0.76f), "G");
}

} // namespace
