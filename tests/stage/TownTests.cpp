/*
 * Puts a walker and a shopkeeper into a home stage and checks how their chat starts, ends and
 * breaks off. The fixture is itself the stage that it hands to the fight, and its update passes
 * each call on to the walker's AI alone, so the keeper gets no AI call from here. The tests run
 * the fight until the walker's state or place is as wanted, or the time is up.
 */
#include "stage/ai/AIActionNPC.h"
#include "stage/chara/NPCAction.h"
#include "tests/stage/Fight.h"

namespace {

/// One walker, who always heads for the one shopkeeper while there is one.
class Town : public testing::Test, public engine::Tracked, IHomeStage {
protected:
    Town() {
        fight.gm->SetHomeStage({this, Token()});
        fight.gm->SetIsPause(true);
    }

    static NPCAction* Place(const std::string& name, float x) {
        engine::Object& person = engine::templates::Find("Prefabs/NPCs/" + name)->Clone(nullptr);
        person.SetPosition({x, 0, 0});
        return person.Get<NPCAction>();
    }

    bool IsWalkerTalking() const {
        return walker->GetObject().GetInChildren<AIActionNPC>()->actState() == AIActionNPC::ActState::Talk;
    }

    Fight fight;
    engine::Handle<NPCAction> walker = Place("farmer", 1);
    engine::Handle<NPCAction> keeper = Place("baker", 0);

private:
    void OnStageUpdate(GameMaster& gm, const CharaList& friends, const CharaList& enemies, float deltaTime) override {
        walker->DoAIAction(gm, friends, enemies, deltaTime);
    }
    NPCTarget PikupNPCTarget(NPCAction&) override {
        // With the keeper gone, the target is a bare point at x = 9 without a partner, which draws
        // the walker right, past the x > 1 of the second test.
        return {keeper ? keeper->positionXY() : engine::Vec3(9, 0, 0), keeper};
    }
    float FieldYRangeMin() const override { return -0.1f; }
    float FieldYRangeMax() const override { return 0.1f; }
};

} // namespace

TEST_F(Town, AShopkeeperTurnsForAChatAndBack) {
    ASSERT_TRUE(fight.RunUntil(5, [&] { return IsWalkerTalking(); }));
    // The walker comes from x = 1 to a keeper at x = 0, so the keeper has to face right to look at
    // it.
    EXPECT_TRUE(keeper->IsFacingRight());
    ASSERT_TRUE(fight.RunUntil(4, [&] { return !IsWalkerTalking(); }));
    EXPECT_FALSE(keeper->IsFacingRight());
}

TEST_F(Town, AWalkerGoesOnWhenItsPartnerVanishes) {
    ASSERT_TRUE(fight.RunUntil(5, [&] { return IsWalkerTalking(); }));
    keeper->GetObject().Destroy();
    EXPECT_TRUE(fight.RunUntil(5, [&] { return walker->positionXY().x > 1; }));
}
