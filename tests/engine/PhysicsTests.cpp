/*
 * Places colliders around one sensing body and checks which of them it reports, then casts rays at
 * hexagons. The body's onEnter appends the name of each collider that enters, so the text in
 * entered records both the order and the number of reports. Nothing is reported until the runtime
 * advances, hence the Run or Step before each check.
 */
#include "engine/physics/Body2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/HexCollider.h"
#include "engine/render/Ray.h"
#include "engine/scene/Runtime.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

/// A round body, 1 across, at the origin, which senses the layer "Blade".
class Physics : public testing::Test {
protected:
    Physics() {
        body.SetSensedLayers({Layer("Blade").Bit()});
        body.onEnter = {&body, [this](Collider2D& other) { entered += other.GetObject().Name(); }};
    }

    template <class Collider>
    Collider& Place(const std::string& name, Vec3 position, std::string_view layer = "Blade",
                    Object* parent = nullptr) {
        Object& object = Object::Create(name, parent);
        // Layer and position are set before the collider is added, so it starts out in its proper
        // place.
        object.SetLayer(Layer(layer));
        object.SetLocalPosition(position);
        return object.Add<Collider>();
    }

    Runtime runtime;
    Collider2D& body = Object::Create("body").Add<CircleCollider2D>();
    std::string entered;
};

} // namespace

TEST_F(Physics, ReportsEachEntryOnceInOrder) {
    // Two circles of radius 0.5 touch at a distance of 0.9, and the z of 5 does not count.
    Collider2D& first = Place<CircleCollider2D>("a", {0.9f, 0, 5});
    Place<BoxCollider2D>("b", {0, 0.9f, 0});
    // The nearest corner of this box is at 0.4, 0.4, about 0.57 from the origin and so outside the
    // radius of 0.5.
    Place<BoxCollider2D>("corner", {0.9f, 0.9f, 0});
    Place<CircleCollider2D>("other layer", Vec3(0), "Default");
    runtime.Run(0.2f);
    EXPECT_EQ(entered, "ab");

    // Switching off and on between two frames counts as leaving, so the same collider enters
    // again.
    first.SetEnabled(false);
    first.SetEnabled(true);
    runtime.Run(0.2f);
    EXPECT_EQ(entered, "aba");
}

TEST_F(Physics, FollowsAMirroredParent) {
    Object& owner = Object::Create("owner");
    owner.SetPosition({-2, 0, 0});
    Collider2D& blade = Place<BoxCollider2D>("a", {-1.2f, 0, 0}, "Blade", &owner);
    runtime.Run(0.1f);
    EXPECT_EQ(entered, "");
    // The blade moves from -3.2 to -2 + 1.2 = -0.8. Its near side is then at -0.3, inside the
    // body.
    owner.SetLocalScale({-1, 1, 1});
    runtime.Run(0.1f);
    EXPECT_EQ(entered, "a");
    EXPECT_NEAR(blade.ClosestPoint({0, 0}).x, -0.3f, 1e-4f);
}

TEST_F(Physics, AFastBodyIsNotMissedInALongFrame) {
    Object& shot = Place<CircleCollider2D>("a", {-1.5f, 0, 0}).GetObject();
    Body2D& flight = shot.Add<Body2D>();
    // Switching the object off and on must leave the body able to fly and to be sensed.
    shot.SetActive(false);
    shot.SetActive(true);
    flight.AddImpulse({30, 0});
    // At speed 30 the shot goes from -1.5 to 1.5 in this one step. It touches the body at neither
    // end, so the positions between have to be tested too.
    runtime.Step(0.1f);
    EXPECT_EQ(entered, "a");
    EXPECT_NEAR(shot.Position().x, 1.5f, 1e-4f);
    EXPECT_NEAR(shot.Position().y, -9.81f * 0.01f / 2, 1e-4f);
}

TEST_F(Physics, ARayTakesTheNearestHexagonOfItsLayerWithinReach) {
    Place<HexCollider>("low", Vec3(0), "HexMap");
    HexCollider& high = Place<HexCollider>("high", {0, 1, 0}, "HexMap");
    Place<HexCollider>("cloud", {0, 2, 0}, "Default");
    const Ray down{{0.1f, 5, 0}, {0, -1, 0}};
    EXPECT_EQ(HexCollider::Raycast(down, 10, Layer("HexMap")), &high);
    // A reach of 3 from y = 5 ends at y = 2, above the hexagon at 1.
    EXPECT_EQ(HexCollider::Raycast(down, 3, Layer("HexMap")), nullptr);
}
