// A colour without a picture.
vec4 Shade(Fragment f) {
    return f.color;
}
