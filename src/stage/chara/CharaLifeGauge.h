#pragma once

#include "stage/chara/InGameUIBase.h"

/// The life bar that shows for a moment after every change of life.
class CharaLifeGauge : public InGameUIBase {
public:
    static constexpr float TimeDisplayLife = 2.0f;

    void Bind(engine::Fields& fields) override;
    /// From 0 to 1.
    void SetLifeGauge(float life);

private:
    void OnLateUpdate() override;

    engine::Handle<engine::Object> trGauge;
    float m_WaitDisplay = 0;
};
