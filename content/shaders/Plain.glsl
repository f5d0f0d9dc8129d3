// A tinted picture: nearly every pixel of the game.
vec4 Shade(Fragment f) {
    return texture(_MainTex, f.uv) * f.color;
}
