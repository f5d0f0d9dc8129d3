#include "engine/core/Random.h"

namespace engine::random {
namespace {

uint64_t s_State = 0;

} // namespace

void Seed(uint64_t seed) {
    s_State = seed;
}

// SplitMix64: any seed is a good one.
uint32_t Next() {
    uint64_t z = s_State += 0x9e3779b97f4a7c15;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return static_cast<uint32_t>((z ^ (z >> 31)) >> 32);
}

float Unit() {
    return static_cast<float>(Next() >> 8) / (1 << 24);
}

float Range(float min, float max) {
    return Lerp(min, max, Unit());
}

int Range(int min, int max) {
    return max > min ? static_cast<int>(min + Next() % (int64_t{max} - min)) : min;
}

Vec2 InsideUnitCircle() {
    const float angle = Range(0.0f, 2 * Pi);
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Unit());
}

} // namespace engine::random
