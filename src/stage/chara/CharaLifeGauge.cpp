/*
 * Shows life as the x scale of the gauge object and hides the bar once its countdown runs out.
 */
#include "stage/chara/CharaLifeGauge.h"

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"

REGISTER_COMPONENT(CharaLifeGauge);

void CharaLifeGauge::Bind(engine::Fields& fields) {
    BIND(trGauge);
}

void CharaLifeGauge::SetLifeGauge(float life) {
    const engine::Vec3 scale = trGauge->LocalScale();
    trGauge->SetLocalScale({life, scale.y, scale.z});
    // Each change starts the two seconds anew, even while the bar is visible.
    m_WaitDisplay = TimeDisplayLife;
    SetIsVisible(true);
    SetAbsoluteFlip();
}

void CharaLifeGauge::OnLateUpdate() {
    SetAbsoluteFlip();
    m_WaitDisplay -= engine::DeltaTime();
    if (m_WaitDisplay <= 0)
        SetIsVisible(false);
}
