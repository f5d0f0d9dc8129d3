/*
 * Plays a building's squash and stretch through Bounce, in three steps of 0.15 seconds, 0.45 in
 * all.
 */
#include "home/map/MapBuilding.h"

#include "engine/scene/Fields.h"
#include "home/map/Bounce.h"

namespace {

constexpr engine::Vec3 ScaleBounce1{1.2f, 0.8f, 1.2f};
constexpr engine::Vec3 ScaleBounce2{0.8f, 1.2f, 0.8f};
constexpr float TimeStep = 0.15f;

} // namespace

REGISTER_COMPONENT(MapBuilding);

void MapBuilding::PlayBuildEffect() const {
    Bounce(GetObject(), engine::Vec3(1), {ScaleBounce1, ScaleBounce2, engine::Vec3(1)}, TimeStep);
}

void MapBuilding::PlayScrapEffect(engine::Callback<> onComplete) const {
    // Bounce first kills the object's running tweens, so scrapping cuts short a build bounce still
    // under way.
    Bounce(GetObject(), engine::Vec3(1), {ScaleBounce1, ScaleBounce2, engine::Vec3(0)}, TimeStep)
        .OnComplete(onComplete);
}
