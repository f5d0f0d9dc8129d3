#include "launch/TitleParade.h"

#include "app/AppManager.h"
#include "app/CameraManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"

REGISTER_COMPONENT(TitleParade);

namespace {

/// Keeps the figures out of step.
constexpr float StaggerSeconds = 0.13f;

} // namespace

void TitleParade::Strip::Bind(engine::Fields& fields) {
    BIND(object, speed, width);
}

void TitleParade::Bind(engine::Fields& fields) {
    BIND(strips);
}

void TitleParade::OnFirstActive() {
    CameraManager::Instance().mainCamera()->SetOrthographicSize(AppManager::WorldCameraViewSize());
    float lead = 0;
    for (engine::Animator* animator : GetObject().GetAllInChildren<engine::Animator>()) {
        animator->Play(engine::ToAnimatorId("Walk"));
        animator->Advance(lead += StaggerSeconds);
    }
}

void TitleParade::OnUpdate() {
    for (const Strip& strip : strips) {
        engine::Vec3 position = strip.object->LocalPosition();
        position.x = std::remainder(position.x - strip.speed * engine::DeltaTime(), strip.width);
        strip.object->SetLocalPosition(position);
    }
}
