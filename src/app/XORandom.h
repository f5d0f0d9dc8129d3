#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>

/// The xorshift128 generator. Worlds are rebuilt from their seeds, so the arithmetic and the number of draws of every
/// operation can never change. The shared generator belongs to the main thread.
class XORandom {
public:
    static constexpr uint32_t DefSeedX = 123456789;
    static constexpr uint32_t DefSeedY = 362436069;
    static constexpr uint32_t DefSeedZ = 521288629;

    /// Seeded from the device's clock.
    XORandom() { Srand(); }
    explicit XORandom(int seed) { Srand(seed); }
    XORandom(int seed1, int seed2, int seed3, int seed4) { Srand(seed1, seed2, seed3, seed4); }

    XORandom& Srand();
    XORandom& Srand(int seed);
    XORandom& Srand(int seed1, int seed2, int seed3, int seed4);
    XORandom& Srand(uint32_t x, uint32_t y, uint32_t z, uint32_t w);
    uint32_t SeedW() const { return seedW; }

    uint32_t NextUInt();
    int NextInt() { return static_cast<int>(NextUInt()); }
    /// In [min, max). An empty range gives `min` and draws nothing.
    int Range(int min, int max);
    /// In [min, max], `max` included. Always draws.
    float Range(float min, float max);

    /// Swaps each element of a stretch with any element of it. A `length` of 0 or less reaches the end.
    template <typename Array>
    void SuffleArray(Array& array, int index = 0, int length = 0) {
        const auto size = static_cast<int>(std::size(array));
        const int end = length <= 0 || length > size - index ? size : index + length;
        const auto first = std::begin(array);
        for (int i = index; i < end; ++i)
            std::iter_swap(first + i, first + Range(index, end));
    }

    /// The generator behind the game's ordinary picks. Tests and scripted play reseed it.
    static XORandom& Shared();
    static int RandRange(int min, int max) { return Shared().Range(min, max); }
    static float RandRange(float min, float max) { return Shared().Range(min, max); }
    template <typename Array>
    static void Suffle(Array& array, int index = 0, int length = 0) {
        Shared().SuffleArray(array, index, length);
    }

private:
    uint32_t NextMagnitude();

    uint32_t seedX = 0;
    uint32_t seedY = 0;
    uint32_t seedZ = 0;
    uint32_t seedW = 0;
};
