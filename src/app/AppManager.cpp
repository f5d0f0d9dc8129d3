#include "app/AppManager.h"

#include "engine/core/Time.h"

#include <algorithm>

void AppManager::SetGameSpeed(float speed) {
    Instance().m_GameSpeed = std::clamp(speed, MinGameSpeed, MaxGameSpeed);
    if (engine::TimeScale() > 0)
        engine::SetTimeScale(GameSpeed());
}

void AppManager::ResetGameSpeed() {
    Instance().m_TimeScaleStack.clear();
    Instance().m_GameSpeed = MinGameSpeed;
    engine::SetTimeScale(MinGameSpeed);
}

void AppManager::PauseTimeScale() {
    Instance().m_TimeScaleStack.push_back(engine::TimeScale() / GameSpeed());
    engine::SetTimeScale(0);
}

void AppManager::ResumeTimeScale() {
    std::vector<float>& stack = Instance().m_TimeScaleStack;
    if (stack.empty())
        return;
    engine::SetTimeScale(stack.back() * GameSpeed());
    stack.pop_back();
}
