#include "ui/base/UIShaderUpdater.h"

#include "engine/core/Time.h"
#include "engine/render/Material.h"

namespace {

constexpr float TimeScale_X = 0.05f;
constexpr float TimeScale_Z = 2.0f;
constexpr float TimeScale_W = 3.0f;

} // namespace

void UIShaderUpdater::UpdateUIShader() {
    const auto now = static_cast<float>(engine::RealTime());
    engine::Material::SetGlobalVector("_UnscaledTime", {now * TimeScale_X, now, TimeScale_Z, TimeScale_W});
    engine::Material::SetGlobalFloat("_NowTimeScale", engine::TimeScale());
}
