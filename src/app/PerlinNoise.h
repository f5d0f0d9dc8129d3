#pragma once

/// Improved gradient noise in single precision, with values in [0, 1]. It keeps no changing state, so any thread may
/// sample it.
class PerlinNoise {
public:
    /// `_repeat` is the period in every coordinate; 0 or less never wraps.
    explicit PerlinNoise(int _repeat = -1) : repeat(_repeat) {}

    int noiseRepeat() const { return repeat; }
    void SetNoiseRepeat(int period) { repeat = period; }

    float Noise(float x, float y, float z) const;
    /// The weighted mean of `octaves` (at least 1) layers, each twice as fine as the one before.
    float OctaveNoise(float x, float y, float z, int octaves, float persistence) const;
    float Noise2D(float x, float y, float seed = 0) const { return Noise(x, y, seed); }
    float Noise1D(float x, float t = 0) const { return Noise(x, t, 0); }

private:
    static float Fade(float t) { return t * t * t * ((t * 6 - 15) * t + 10); }
    static float Grad(int hash, float x, float y, float z);
    static float Lerp(float a, float b, float t) { return (b - a) * t + a; }
    int Inc(int n) const { return repeat > 0 ? (n + 1) % repeat : n + 1; }

    int repeat;
};
