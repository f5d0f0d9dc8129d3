#include "engine/core/Time.h"

#include <algorithm>

namespace engine {
namespace {

struct Clocks {
    float scale = 1;
    float delta = 0;
    float unscaledDelta = 0;
    double game = 0;
    double real = 0;
    int64_t frames = 0;
    int64_t fixedSteps = 0;
    bool inFixedStep = false;
} s_Clocks;

} // namespace

float DeltaTime() {
    return s_Clocks.inFixedStep ? FixedDeltaTime : s_Clocks.delta;
}
float UnscaledDeltaTime() {
    return s_Clocks.unscaledDelta;
}
double GameTime() {
    return s_Clocks.game;
}
double RealTime() {
    return s_Clocks.real;
}
int64_t FrameCount() {
    return s_Clocks.frames;
}
float TimeScale() {
    return s_Clocks.scale;
}
void SetTimeScale(float scale) {
    s_Clocks.scale = std::max(scale, 0.0f);
}

double StepTime() {
    return s_Clocks.inFixedStep ? static_cast<double>(s_Clocks.fixedSteps) * FixedDeltaTime : s_Clocks.game;
}

void clocks::Reset() {
    s_Clocks = {};
}

void clocks::BeginFrame(float unscaledDelta) {
    s_Clocks.unscaledDelta = unscaledDelta;
    s_Clocks.delta = unscaledDelta * s_Clocks.scale;
    s_Clocks.real += unscaledDelta;
    s_Clocks.game += s_Clocks.delta;
    ++s_Clocks.frames;
}

bool clocks::NextFixedStep() {
    s_Clocks.inFixedStep = static_cast<double>(s_Clocks.fixedSteps + 1) * FixedDeltaTime <= s_Clocks.game;
    if (s_Clocks.inFixedStep)
        ++s_Clocks.fixedSteps;
    return s_Clocks.inFixedStep;
}

} // namespace engine
