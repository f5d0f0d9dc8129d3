// Every shader is compiled inside this frame, once as the vertex stage and once as the fragment stage. It supplies
// Shade(), and Warp() as well if it defines WARP. All colours are premultiplied by their alpha.
precision highp float;
precision mediump sampler2DArray;

uniform sampler2D _MainTex;
uniform vec2 _ScreenSize;

struct Fragment {
    vec2 uv;
    vec4 color;
    vec4 overlay; // rgb is added to the picture; a drains the picture's own colour
    vec4 outline; // rgb replaces the picture's ink by the share a
    vec2 screen;  // 0 to 1 from the bottom left
};

#pragma shader

#ifdef VERTEX
layout(location = 0) in vec4 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aOverlay;
layout(location = 4) in vec4 aOutline;
out vec2 vUv;
out vec4 vColor, vOverlay, vOutline;

void main() {
    gl_Position = aPosition;
#ifdef WARP
    vUv = Warp(aUv);
#else
    vUv = aUv;
#endif
    vColor = aColor;
    vOverlay = aOverlay;
    vOutline = aOutline;
}
#else
in vec2 vUv;
in vec4 vColor, vOverlay, vOutline;
out vec4 result;

void main() {
    result = Shade(Fragment(vUv, vColor, vOverlay, vOutline, gl_FragCoord.xy / _ScreenSize));
}
#endif
