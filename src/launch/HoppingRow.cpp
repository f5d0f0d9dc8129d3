#include "launch/HoppingRow.h"

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"

#include <numbers>

REGISTER_COMPONENT(HoppingRow);

namespace {

constexpr float Height = 7;
constexpr double Period = 0.9;
constexpr double LagPerChild = 0.12;

} // namespace

void HoppingRow::OnUpdate() {
    double time = engine::RealTime();
    for (engine::Object* child : GetObject().Children()) {
        const auto wave = static_cast<float>(std::sin(2 * std::numbers::pi * time / Period));
        child->SetAnchoredPosition({child->AnchoredPosition().x, Height * std::max(wave, 0.0f)});
        time -= LagPerChild;
    }
}
