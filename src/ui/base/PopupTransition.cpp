/*
 * Computes alpha and scale from t and the rest scale alone, keeping no state between calls.
 */
#include "ui/base/PopupTransition.h"

#include "engine/widget/AlphaGroup.h"

namespace {

constexpr float Enlarged = 1.1f;

} // namespace

void PopupTransition::ApplyShow(engine::Object& popup, engine::Vec3 restScale, float t) {
    engine::AlphaGroup::Of(popup).SetAlpha(1 - t);
    popup.SetLocalScale(restScale * engine::Lerp(1.0f, Enlarged, engine::Clamp01(2 * t)));
}

void PopupTransition::ApplyHide(engine::Object& popup, engine::Vec3 restScale, float t) {
    engine::AlphaGroup::Of(popup).SetAlpha(t);
    const float swelling = engine::Lerp(Enlarged, 1.0f, engine::Clamp01(2 * t - 1));
    // Both curves meet at 1.1 when t is 0.5; shrinking stops at 0.88 from t = 0.4.
    const float shrinking = Enlarged * 2 * std::max(t, 0.4f);
    popup.SetLocalScale(restScale * (t > 0.5f ? swelling : shrinking));
}
