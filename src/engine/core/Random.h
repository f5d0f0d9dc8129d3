#pragma once

#include "engine/core/Math.h"

#include <cstdint>

/// The general random source, apart from the generator that the game's rules draw from. Main thread only.
namespace engine::random {

void Seed(uint64_t seed);
uint32_t Next();
/// From 0 up to, but not including, 1.
float Unit();
float Range(float min, float max);
/// From `min` up to, but not including, `max`; `min` for an empty range.
int Range(int min, int max);
Vec2 InsideUnitCircle();

} // namespace engine::random
