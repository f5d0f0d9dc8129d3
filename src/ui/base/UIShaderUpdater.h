#pragma once

/// Hands the interface shaders their clocks: "_UnscaledTime" and "_NowTimeScale".
namespace UIShaderUpdater {

/// Once a frame.
void UpdateUIShader();

} // namespace UIShaderUpdater
