#pragma once

#include "app/SingletonBase.h"

#include <vector>

/// The speed of the game, and the pauses that stop it.
class AppManager : public SingletonBase<AppManager> {
public:
    static constexpr float MinGameSpeed = 1;
    static constexpr float MaxGameSpeed = 10;

    static float GameSpeed() { return Instance().m_GameSpeed; }
    /// While time is stopped it takes effect at the resume.
    static void SetGameSpeed(float speed);
    /// Also discards every pending pause.
    static void ResetGameSpeed();
    /// Pauses nest: only the resume of the outermost one brings motion back.
    static void PauseTimeScale();
    static void ResumeTimeScale();

private:
    float m_GameSpeed = MinGameSpeed;
    std::vector<float> m_TimeScaleStack;
};
