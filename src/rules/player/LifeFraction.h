#pragma once

#include "app/Saturate.h"
#include "data/player/DBTCharacter.h"

#include <algorithm>
#include <cstdint>

/// The leader and the guards keep their life in ten-thousandths of a maximum that changes with their level.
namespace LifeFraction {

inline constexpr int Full = DBTCharacter::LifeMaxPercentValue;

constexpr float ToNormalized(int life) {
    return static_cast<float>(life) / Full;
}

constexpr int FromNormalized(float normalizedLife) {
    return Saturate(normalizedLife * Full);
}

constexpr int ToPoints(int life, int lifeMax) {
    return std::max(std::min(Saturate(ToNormalized(life) * static_cast<float>(lifeMax)), lifeMax), 0);
}

constexpr int Add(int life, int64_t amount) {
    return std::clamp(Saturate(life + amount), 0, Full);
}

/// Resting cures something however short the rest.
constexpr int CureByTime(int life, float deltaTime) {
    return Add(life, std::max(1, Saturate(deltaTime * DBTCharacter::CurePerSec)));
}

} // namespace LifeFraction
