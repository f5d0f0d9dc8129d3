// Covers the screen with a diagonal wave of growing coins, in the colour of the image that uses it.
uniform float _Fade; // = 0

const float CoinsAcross = 9.0;

vec4 Shade(Fragment f) {
    vec2 grid = f.screen * _ScreenSize * (CoinsAcross / _ScreenSize.x);
    float delay = dot(f.screen, vec2(0.3, 0.7));
    float radius = (_Fade * 2.0 - delay) * 0.8 - 0.03;
    float pixels = (radius - length(fract(grid) - 0.5)) * (_ScreenSize.x / CoinsAcross);
    return f.color * clamp(pixels, 0.0, 1.0);
}
