// Paints a world's thumbnail, which only tells land from sea and marks the home town in red, in the colours of the map.
const vec4 Grass = vec4(0.53, 0.8, 0.36, 1.0);
const vec4 Sand = vec4(0.95, 0.85, 0.56, 1.0);
const vec4 Ink = vec4(0.2, 0.14, 0.11, 1.0);
const vec4 Roof = vec4(0.89, 0.33, 0.24, 1.0);
const vec4 Surf = vec4(0.45);

// How many of the eight points around, `reach` of the picture's pixels away, are land (x) and town (y), as a share.
vec2 Around(vec2 uv, float reach) {
    vec2 pixel = 1.0 / vec2(textureSize(_MainTex, 0));
    vec2 sum = vec2(0.0);
    for (int i = 0; i < 8; ++i) {
        float angle = radians(45.0 * float(i));
        vec4 there = texture(_MainTex, uv + vec2(cos(angle), sin(angle)) * reach * pixel);
        sum += vec2(there.a, step(0.9, there.r));
    }
    return sum / 8.0;
}

vec4 Shade(Fragment f) {
    vec4 here = texture(_MainTex, f.uv);
    vec2 near = Around(f.uv, 0.3);
    vec2 far = Around(f.uv, 0.8);
    vec4 sea = near.x > 0.0 ? Ink : far.x > 0.0 ? Surf : vec4(0.0);
    vec4 land = here.r > 0.9 ? Roof : near.y > 0.0 ? Ink : far.x < 1.0 ? Sand : Grass;
    return mix(sea, land, here.a) * f.color;
}
