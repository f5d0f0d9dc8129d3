// An iris: ink everywhere but in a circle whose rim ripples as _AnimTime runs.
uniform vec4 _Center;    // = 0.5 0.5 0 0
uniform float _Size;     // = 1
uniform float _AnimTime; // = 0

const vec4 Ink = vec4(0.2, 0.149, 0.122, 1.0);

vec4 Shade(Fragment f) {
    // In screen heights, like _Size.
    vec2 offset = (f.uv - _Center.xy) * vec2(_ScreenSize.x / _ScreenSize.y, 1.0);
    float ripple = 1.0 + 0.03 * sin(atan(offset.y, offset.x + 1e-6) * 10.0 + _AnimTime * 6.2832);
    float inside = clamp((_Size * ripple - length(offset)) * _ScreenSize.y, 0.0, 1.0);
    return mix(Ink, texture(_MainTex, f.uv), inside);
}
