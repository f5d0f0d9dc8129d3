/*
 * Computes smooth noise from a fixed table. Noise wraps the coordinates to the period, splits each
 * into a cell and a fraction, hashes the eight corners of the cell and blends their gradients. The
 * blending goes one axis at a time: edge along x, face along y and the final Lerp along z.
 * OctaveNoise adds up several such samples at rising frequency. The results depend on the table,
 * the hash order and the cases in Grad together.
 */
#include "app/PerlinNoise.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace {

// Perlin's published permutation. Worlds are rebuilt from their seeds, so it can never change.
constexpr std::array<uint8_t, 256> permutation = {
    151, 160, 137, 91,  90,  15,  131, 13,  201, 95,  96,  53,  194, 233, 7,   225, 140, 36,  103, 30,  69,  142,
    8,   99,  37,  240, 21,  10,  23,  190, 6,   148, 247, 120, 234, 75,  0,   26,  197, 62,  94,  252, 219, 203,
    117, 35,  11,  32,  57,  177, 33,  88,  237, 149, 56,  87,  174, 20,  125, 136, 171, 168, 68,  175, 74,  165,
    71,  134, 139, 48,  27,  166, 77,  146, 158, 231, 83,  111, 229, 122, 60,  211, 133, 230, 220, 105, 92,  41,
    55,  46,  245, 40,  244, 102, 143, 54,  65,  25,  63,  161, 1,   216, 80,  73,  209, 76,  132, 187, 208, 89,
    18,  169, 200, 196, 135, 130, 116, 188, 159, 86,  164, 100, 109, 198, 173, 186, 3,   64,  52,  217, 226, 250,
    124, 123, 5,   202, 38,  147, 118, 126, 255, 82,  85,  212, 207, 206, 59,  227, 47,  16,  58,  17,  182, 189,
    28,  42,  223, 183, 170, 213, 119, 248, 152, 2,   44,  154, 163, 70,  221, 153, 101, 155, 167, 43,  172, 9,
    129, 22,  39,  253, 19,  98,  108, 110, 79,  113, 224, 232, 178, 185, 112, 104, 218, 246, 97,  228, 251, 34,
    242, 193, 238, 210, 144, 12,  191, 179, 162, 241, 81,  51,  145, 235, 249, 14,  239, 107, 49,  192, 214, 31,
    181, 199, 106, 157, 184, 84,  204, 176, 115, 121, 50,  45,  127, 4,   150, 254, 138, 236, 205, 93,  222, 114,
    67,  29,  24,  72,  243, 141, 128, 195, 78,  66,  215, 61,  156, 180};

int Permute(int index) {
    // The mask keeps sums of a table value and a cell inside the table: 300 reads entry 44.
    return permutation[static_cast<size_t>(index & 255)];
}

} // namespace

float PerlinNoise::Noise(float x, float y, float z) const {
    // With a period of 4, 5.5 is sampled as 1.5. Inc wraps in the same way, so the neighbour of
    // cell 3 is cell 0 and the pattern joins up without a seam.
    if (repeat > 0) {
        const auto period = static_cast<float>(repeat);
        x = std::fmod(x, period);
        y = std::fmod(y, period);
        z = std::fmod(z, period);
    }
    const int xi = static_cast<int>(x) & 255;
    const int yi = static_cast<int>(y) & 255;
    const int zi = static_cast<int>(z) & 255;
    const float xf = x - std::trunc(x);
    const float yf = y - std::trunc(y);
    const float zf = z - std::trunc(z);
    const float u = Fade(xf);
    const float v = Fade(yf);

    const auto edge = [&](int cellY, int cellZ, float dy, float dz) {
        // The order x, y, z matters: each axis is added to the permuted result of the one before,
        // so swapping them gives different noise.
        const auto hash = [&](int cellX) { return Permute(Permute(Permute(cellX) + cellY) + cellZ); };
        // The far corner is one cell further on, so a fraction of 0.25 is 0.25 from the near
        // corner and -0.75 from the far one.
        return Lerp(Grad(hash(xi), xf, dy, dz), Grad(hash(Inc(xi)), xf - 1, dy, dz), u);
    };
    const auto face = [&](int cellZ, float dz) {
        return Lerp(edge(yi, cellZ, yf, dz), edge(Inc(yi), cellZ, yf - 1, dz), v);
    };
    // Moves the blend, which is centred on 0, to a centre of 0.5. At whole coordinates the near
    // corner has no offset and takes all the weight, so the result there is exactly 0.5.
    return (Lerp(face(zi, zf), face(Inc(zi), zf - 1), Fade(zf)) + 1) * 0.5f;
}

float PerlinNoise::OctaveNoise(float x, float y, float z, int octaves, float persistence) const {
    float frequency = 1;
    float amplitude = 1;
    float sum = 0;
    float total = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += amplitude * Noise(frequency * x, frequency * y, frequency * z);
        total += amplitude;
        amplitude *= persistence;
        frequency *= 2;
    }
    // Dividing by the summed weights keeps the range of a single sample. Three octaves at
    // persistence 0.5 weigh 1 + 0.5 + 0.25 = 1.75. Zero octaves would give 0 / 0.
    return sum / total;
}

float PerlinNoise::Grad(int hash, float x, float y, float z) {
    // The low four bits choose one of twelve directions, each with one axis left out, so the dot
    // product is a plain sum or difference. Sixteen codes share twelve directions, so four of them
    // occur twice.
    switch (hash & 15) {
    case 0:
    case 12: return x + y;
    case 1:
    case 14: return y - x;
    case 2: return x - y;
    case 3: return -x - y;
    case 4: return x + z;
    case 5: return z - x;
    case 6: return x - z;
    case 7: return -x - z;
    case 8: return y + z;
    case 9:
    case 13: return z - y;
    case 10: return y - z;
    default: return -y - z;
    }
}
