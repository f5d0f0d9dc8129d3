/*
 * Keeps four words of state; each draw moves them along by one place and mixes a new last word,
 * from which the ranges are cut. All seeding ends in the overload that sets the four words.
 */
#include "app/XORandom.h"

#include "app/TimeUtil.h"

XORandom& XORandom::Shared() {
    static XORandom s_Rand;
    return s_Rand;
}

XORandom& XORandom::Srand() {
    return Srand(static_cast<int>(TimeUtil::UnixTimeMs()));
}

XORandom& XORandom::Srand(int seed) {
    // The fixed non-zero words keep the state from being all zero, even for seed 0; xorshift could
    // never leave that state.
    return Srand(DefSeedX, DefSeedY, DefSeedZ, static_cast<uint32_t>(seed));
}

XORandom& XORandom::Srand(int seed1, int seed2, int seed3, int seed4) {
    return Srand(static_cast<uint32_t>(seed1), static_cast<uint32_t>(seed2), static_cast<uint32_t>(seed3),
                 static_cast<uint32_t>(seed4));
}

XORandom& XORandom::Srand(uint32_t x, uint32_t y, uint32_t z, uint32_t w) {
    seedX = x;
    seedY = y;
    seedZ = z;
    seedW = w;
    return *this;
}

uint32_t XORandom::NextUInt() {
    const uint32_t t = seedX ^ (seedX << 11);
    seedX = seedY;
    seedY = seedZ;
    seedZ = seedW;
    seedW = seedW ^ (seedW >> 19) ^ t ^ (t >> 8);
    return seedW;
}

uint32_t XORandom::NextMagnitude() {
    // Widened to 64 bits because the lowest `int` has no positive counterpart in 32.
    const int64_t value = NextInt();
    return static_cast<uint32_t>(value < 0 ? -value : value);
}

int XORandom::Range(int min, int max) {
    // The difference of two `int`s may not fit an `int`. For 3 to 8 the span is 5, and a magnitude
    // of 12 gives 3 + 2 = 5.
    const int64_t span = int64_t{max} - min;
    return span < 1 ? min : static_cast<int>(min + NextMagnitude() % span);
}

float XORandom::Range(float min, float max) {
    // The largest remainders round up to 2^31 as a `float`, so `unit` can reach exactly 1.
    const float unit = static_cast<float>(NextMagnitude() % 2147483647u) * 0x1p-31f;
    return (max - min) * unit + min;
}
