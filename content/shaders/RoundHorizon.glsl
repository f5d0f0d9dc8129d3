// Bends the picture round a centre below the screen. The bend is smooth, so it is worked out for the corners of the
// pass's grid and not for each pixel. It must agree with PostEffectRoundHorizon::ViewportToSrcUV.
// _ScaleX is (_OriginY + 1) / _OriginY, so that the bottom corners stay inside the source. The stretch that this causes
// higher up is undone, at the height of the characters, by the camera's overscan.
#define WARP

uniform vec4 _Offset;   // = 0 0 0 0
uniform float _Scale;   // = 1
uniform float _Weight;  // = 1
uniform float _OriginY; // = 1.4
uniform float _ScaleX;  // = 1.715

vec2 Warp(vec2 viewport) {
    float aspect = _ScreenSize.x / _ScreenSize.y;
    vec2 p = (viewport - 0.5) / _Scale + _Offset.xy;
    p = vec2(p.x * aspect, p.y + 0.5);
    vec2 ray = vec2(p.x, p.y + _OriginY);
    vec2 bent = vec2(atan(ray.x, ray.y) / _ScaleX * (_OriginY + 1.0) / aspect + 0.5, length(ray) - _OriginY);
    return mix(vec2(p.x / aspect + 0.5, p.y), bent, clamp(_Weight, 0.0, 1.0));
}

vec4 Shade(Fragment f) {
    return texture(_MainTex, f.uv);
}
