/*
 * Checks results that can be computed without looking at a picture: camera conversions, skinned
 * vertices and particle counts. Each test makes its own runtime and a few objects, and compares
 * them with geometry or timing worked out by hand. The runtime comes first in each test because
 * the objects are created in it.
 */
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Screen.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(Camera, ConversionsAgreeWithWhatIsDrawnAndRaysFindThePoint) {
    const Runtime runtime;
    Camera& camera = Object::Create("camera").Add<Camera>();
    camera.GetObject().SetLocalPosition({1, 5, -4});
    camera.GetObject().SetLocalEuler({50, 0, 0});
    camera.SetViewport({0, 0.1f, 1, 0.5f});
    const Vec3 point{1.5f, 0, 0.75f};
    // Without a field of view the projection is orthographic, with one it is perspective; both
    // must agree with the matrices used for drawing.
    for (const std::optional<float> fieldOfView : {std::optional<float>(), std::optional(40.f)}) {
        camera.SetFieldOfView(fieldOfView);
        const Vec3 seen = camera.WorldToScreen(point);
        const Vec4 clip = camera.Projection() * camera.View() * Vec4(point, 1);
        // Dividing by w gives -1 to 1, which is moved to 0 to 1 and scaled to the screen, so 0
        // lands in the middle.
        EXPECT_LT(glm::distance(Vec2(seen), (Vec2(clip) / clip.w + 1.f) / 2.f * screen::Size()), 0.01f);
        EXPECT_GT(seen.x, 360);
        EXPECT_LT(glm::distance(camera.ScreenToWorld(seen), point), 1e-4f);

        const Ray ray = camera.ScreenPointToRay(seen);
        // The point has y = 0, so a ray through its pixel must meet the ground exactly there.
        EXPECT_LT(glm::distance(ray.PointAt(ray.Hit(Plane()).value()), point), 1e-4f);
        // The hexagon has corners at distance 1 along z and flat sides at 0.87 along x, so 0.95
        // along z hits and 0.9 along x misses. The last centre is only 0.92 away, but the ray
        // passes outside a slanted side.
        EXPECT_TRUE(ray.HitHexagon(point + Vec3(0, 0, 0.95f), 1));
        EXPECT_FALSE(ray.HitHexagon(point + Vec3(0.9f, 0, 0), 1));
        EXPECT_FALSE(ray.HitHexagon(point + Vec3(0.6f, 0, 0.7f), 1));
    }
}

TEST(MeshRenderer, VerticesFollowTheirBonesByWeight) {
    const Runtime runtime;
    Object& plant = Object::Create("plant");
    plant.SetLocalPosition({10, 0, 0});
    Object& joint = Object::Create("joint", &plant);
    joint.SetLocalPosition({0, 1, 0});
    MeshRenderer& renderer = plant.Add<MeshRenderer>();
    renderer.SetMesh({.vertices = {{{0, 2, 0}}}, .weights = {{{0, 1}, {0.5f, 0.5f}}}});
    renderer.SetBones({&plant, &joint});
    // Stores the current pose as the rest pose, so it has to come before the joint turns.
    renderer.BindBonesAtRest();
    EXPECT_EQ(renderer.PosedVertices()[0].position, Vec3(10, 2, 0));
    joint.SetLocalAngle(90);
    // The plant alone leaves the vertex at 10, 2. The joint at 10, 1 swings it to 9, 1. Equal
    // weights give the middle, 9.5, 1.5.
    EXPECT_LT(glm::distance(renderer.PosedVertices()[0].position, Vec3(9.5f, 1.5f, 0)), 1e-5f);
}

TEST(ParticleEmitter, BurstsOnceLoopsUntilStoppedAndKeepsToItsClock) {
    Runtime runtime;
    auto& burst = Object::Create("burst").Add<ParticleEmitter>();
    burst.GetSettings() = {.duration = 0.1f, .burst = 8, .lifetime = Vec2(0.5f)};
    auto& stream = Object::Create("stream", &burst.GetObject()).Add<ParticleEmitter>();
    stream.GetSettings() = {.loop = true, .rate = 20, .realTime = true};
    // Also starts the stream, which is a child of the burst and is never played directly.
    burst.Play();

    // With time stopped the burst's 8 particles do not age, while the stream runs on real time and
    // settles at about 20.
    SetTimeScale(0);
    runtime.Run(2);
    EXPECT_EQ(burst.ParticleCount(), 8);
    EXPECT_NEAR(stream.ParticleCount(), 20, 1);
    SetTimeScale(1);
    runtime.Run(2);
    EXPECT_FALSE(burst.IsPlaying());

    burst.Stop();
    // Stopping ends the emission only: the stream counts as playing until its last particles have
    // died.
    EXPECT_TRUE(stream.IsPlaying());
    runtime.Run(1.1f);
    EXPECT_FALSE(stream.IsPlaying());
}

} // namespace
