// A figure put together from the layers of a texture array. A vertex names its layer by adding twice the layer's
// number to u. The colour map marks hair in red, skin in green and eyes in blue; the picture shades them.
uniform sampler2DArray _AvatarTexs;
uniform sampler2DArray _ColorMaps;
uniform vec4 _ColorHair;      // = 1 1 1 1
uniform vec4 _ColorSkinLight; // = 1 1 1 1
uniform vec4 _ColorSkinDark;  // = 1 1 1 1
uniform vec4 _ColorEye;       // = 0 0 0 1
uniform vec4 _Overlay;        // = 1 1 1 1
uniform float _Blend;         // = 0
uniform vec4 _OLOverlay;      // = 0 0 0 1
uniform float _OLBlend;       // = 0

vec4 Shade(Fragment f) {
    float layer = floor(f.uv.x * 0.5 + 0.25);
    vec3 place = vec3(f.uv.x - layer * 2.0, f.uv.y, layer);
    vec4 texel = texture(_AvatarTexs, place);
    vec3 map = texture(_ColorMaps, place).rgb;
    float luma = dot(texel.rgb, vec3(0.3, 0.59, 0.11));
    vec3 skin = mix(_ColorSkinDark.rgb, _ColorSkinLight.rgb, smoothstep(0.7, 1.0, luma));
    vec3 rgb = mix(texel.rgb, texel.rgb * _ColorHair.rgb, map.r);
    rgb = mix(rgb, skin * texel.a, map.g);
    rgb = mix(rgb, _ColorEye.rgb * texel.a, map.b);
    rgb = mix(rgb, _OLOverlay.rgb * texel.a, _OLBlend * clamp((0.36 * texel.a - luma) * 5.0, 0.0, 1.0));
    return vec4(mix(rgb, _Overlay.rgb * texel.a, _Blend), texel.a) * f.color;
}
