// Stands in for Plain in a batch where something is greyed, flashing or has a coloured outline.
vec4 Shade(Fragment f) {
    vec4 texel = texture(_MainTex, f.uv);
    float luma = dot(texel.rgb, vec3(0.3, 0.59, 0.11));
    float ink = clamp((0.36 * texel.a - luma) * 5.0, 0.0, 1.0);
    vec3 rgb = mix(texel.rgb, vec3(luma), f.overlay.a);
    rgb = mix(rgb, f.outline.rgb * texel.a, f.outline.a * ink);
    // A flash spares the ink, so that a figure under many blows keeps its shape.
    return vec4(rgb * f.color.rgb + f.overlay.rgb * texel.a * (1.0 - 0.7 * ink), texel.a * f.color.a);
}
