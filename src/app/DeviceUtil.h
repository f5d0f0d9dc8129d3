#pragma once

#include "engine/scene/Screen.h"

/// The resolution and the frame rate that the player's settings choose.
namespace DeviceUtil {

inline constexpr int BaseScreenWidth = 360;
inline constexpr int FPSOutGame = 30;
inline constexpr int FPSInGame = 60;

inline void SetScreenResolution(int screenWidth = BaseScreenWidth) {
    engine::screen::SetRenderWidth(screenWidth);
}
inline void SetFrameRate(int fps = FPSInGame) {
    engine::screen::SetTargetFrameRate(fps);
}

/// Both, from a `SystemSetting`.
void Apply(const auto& setting) {
    SetFrameRate(setting.isLowPower ? FPSOutGame : FPSInGame);
    SetScreenResolution(setting.isLowRender ? 540 : 720);
}

} // namespace DeviceUtil
