/*
 * Three vertex and fragment shader pairs held as string constants: lit surfaces, depth only, and
 * the canvas. The stages of a pair meet by the names of their out and in variables, so a rename
 * has to be made in both strings. The lit and depth pairs read position and model matrix from the
 * same attribute locations, which lets one vertex layout feed both. The lit pair also depends on
 * the depth pair's result: it projects each point with uShadowVP and compares it with the stored
 * depth.
 */
#pragma once
// GLSL 3.30 sources of the renderer's programs. Vertex attributes: 0 position,
// 1 normal, 2 uv, 3 colour; per instance 4-7 model matrix columns, 8 colour,
// 9 emission (rgb) and glossiness (a), 10 uv tiling (xy) and offset (zw).

namespace engine::gl_shaders {

// The cofactor columns keep normals perpendicular under uneven scale: with scale (2,1,1) a normal
// (1,1,0) becomes (1,2,0), at right angles to the stretched surface. They also stay finite when
// one axis is scaled to zero, where an inverse would not exist. The result is not unit length, so
// the fragment stage normalizes it. Tiling comes before offset: u = 0.25 with tiling 2 and offset
// 0.5 gives 1.0.
inline constexpr const char* kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 iM0;
layout(location = 5) in vec4 iM1;
layout(location = 6) in vec4 iM2;
layout(location = 7) in vec4 iM3;
layout(location = 8) in vec4 iColor;
layout(location = 9) in vec4 iEmitGloss;
layout(location = 10) in vec4 iTiling;
uniform mat4 uViewProj;
uniform mat4 uShadowVP;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec4 vShadow;
out vec4 vEmitGloss;
void main() {
    mat4 m = mat4(iM0, iM1, iM2, iM3);
    vec4 world = m * vec4(aPos, 1.0);
    mat3 a = mat3(m);
    // Cofactor matrix: the normal matrix up to scale, without an inverse.
    mat3 cof = mat3(cross(a[1], a[2]), cross(a[2], a[0]), cross(a[0], a[1]));
    vNormal = cof * aNormal;
    vWorld = world.xyz;
    vUv = aUv * iTiling.xy + iTiling.zw;
    vColor = aColor * iColor;
    vEmitGloss = iEmitGloss;
    vShadow = uShadowVP * world;
    gl_Position = uViewProj * world;
}
)";

inline constexpr const char* kLitFragment = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec4 vShadow;
in vec4 vEmitGloss;
uniform sampler2D uTex;
uniform sampler2DShadow uShadowMap;
uniform int uUnlit;
uniform int uParticle;
uniform int uShadows;
uniform int uReceiveShadows;
uniform int uSoftShadows;
uniform float uShadowStrength;
uniform float uShadowTexel;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uEye;
uniform int uFog;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
out vec4 fragColor;

float Lit() {
    if (uShadows == 0 || uReceiveShadows == 0) return 1.0;
    vec3 p = vShadow.xyz / vShadow.w * 0.5 + 0.5;
    if (p.z >= 1.0 || p.x <= 0.0 || p.y <= 0.0 || p.x >= 1.0 || p.y >= 1.0) return 1.0;
    float s = 0.0;
    if (uSoftShadows == 1) {
        // Four bilinear comparisons half a texel apart: a 4 x 4 texel filter.
        vec2 o = vec2(0.5 * uShadowTexel, 0.5 * uShadowTexel);
        s = texture(uShadowMap, vec3(p.xy + vec2(-o.x, -o.y), p.z)) +
            texture(uShadowMap, vec3(p.xy + vec2(o.x, -o.y), p.z)) +
            texture(uShadowMap, vec3(p.xy + vec2(-o.x, o.y), p.z)) +
            texture(uShadowMap, vec3(p.xy + vec2(o.x, o.y), p.z));
        s *= 0.25;
    } else {
        s = texture(uShadowMap, p);
    }
    return mix(1.0, s, uShadowStrength);
}

void main() {
    vec4 albedo = texture(uTex, vUv) * vColor;
    if (uParticle == 1) {
        float d = length(vUv - vec2(0.5)) * 2.0;
        albedo.a *= clamp(1.0 - d * d, 0.0, 1.0);
    }
    if (albedo.a <= 0.002) discard;
    vec3 c;
    if (uUnlit == 1) {
        c = albedo.rgb;
    } else {
        vec3 n = normalize(vNormal);
        if (!gl_FrontFacing) n = -n;
        vec3 l = -normalize(uLightDir);
        float ndl = max(dot(n, l), 0.0);
        float lit = ndl > 0.0 ? Lit() : 1.0;
        vec3 v = normalize(uEye - vWorld);
        vec3 h = normalize(l + v);
        float gloss = clamp(vEmitGloss.a, 0.0, 1.0);
        float spec = ndl > 0.0 ? pow(max(dot(n, h), 0.0), mix(8.0, 96.0, gloss)) * gloss * 0.4 : 0.0;
        c = albedo.rgb * (uAmbient + uLightColor * ndl * lit) + uLightColor * spec * lit;
        c += vEmitGloss.rgb;
    }
    if (uFog == 1) {
        float d = length(uEye - vWorld);
        float f = clamp((uFogRange.y - d) / max(uFogRange.y - uFogRange.x, 0.001), 0.0, 1.0);
        c = mix(uFogColor, c, f);
    }
    fragColor = vec4(c, albedo.a);
}
)";

// The world transform has to stay the same as in the lit vertex shader. For the depth comparison
// to line up, uViewProj here must be the matrix the lit program receives as uShadowVP.
inline constexpr const char* kDepthVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 4) in vec4 iM0;
layout(location = 5) in vec4 iM1;
layout(location = 6) in vec4 iM2;
layout(location = 7) in vec4 iM3;
uniform mat4 uViewProj;
void main() {
    gl_Position = uViewProj * mat4(iM0, iM1, iM2, iM3) * vec4(aPos, 1.0);
}
)";

// Depth is written by the fixed pipeline, so the body stays empty. Nothing is discarded by alpha,
// so a caster with a partly transparent texture shadows with its whole triangles.
inline constexpr const char* kDepthFragment = R"(#version 330 core
void main() {}
)";

// The canvas: attribute 1 (the normal) carries the program's coordinate
// (CanvasDrawList.h); uP holds the program's packed values. Each branch draws
// what the CPU reference of its program in engine/render/CanvasProgram.cpp
// gives, which the tests hold it to.
inline constexpr const char* kUiVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aCoord;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
out vec2 vCoord;
void main() {
    vUv = aUv;
    vColor = aColor;
    vCoord = aCoord.xy;
    gl_Position = vec4(aPos.xy / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The shape programs change only alpha. Edge turns a signed distance into coverage: 0.5 on the
// border, fading over one pixel. Arc measures clockwise from up, so (1,0) lies at 90 degrees; with
// arc1 30 and arc2 60 the visible span is 270, and that point is 60 degrees inside. Outside the
// span the shorter way round gives a negative distance. The overlay is clear inside its radius and
// works in framebuffer pixels from the bottom left: radius 100 with blur 20 gives half coverage at
// distance 90. Program numbers without a branch draw the plain textured colour.
inline constexpr const char* kUiFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
in vec2 vCoord;
uniform sampler2D uTex;
uniform int uProgram;
uniform vec4 uP[4];
out vec4 fragColor;

float P(int i) { return uP[i / 4][i % 4]; }
float Edge(float d, float pixel) { return clamp(d / max(pixel, 1e-6) + 0.5, 0.0, 1.0); }
// One screen pixel in the coordinate's units.
float Pixel() { return max(length(dFdx(vCoord)), length(dFdy(vCoord))); }
float Annulus(vec2 p, float thickness, float pixel) {
    float r = length(p);
    float c = Edge(1.0 - r, pixel);
    if (thickness < 1.0) c *= Edge(r - (1.0 - max(thickness, 0.0)), pixel);
    return c;
}
float Arc(vec2 p, float start, float span, float pixel) {
    if (span >= 360.0) return 1.0;
    if (span <= 0.0) return 0.0;
    float a = degrees(atan(p.x, p.y));
    if (a < 0.0) a += 360.0;
    float t = mod(a - start, 360.0);
    float d = t <= span ? min(t, span - t) : -min(t - span, 360.0 - t);
    return Edge(radians(d) * length(p), pixel);
}

void main() {
    vec4 c = texture(uTex, vUv) * vColor;
    if (uProgram == 1) {  // radial arc
        float arc1 = clamp(P(0), 0.0, 360.0), arc2 = clamp(P(1), 0.0, 360.0);
        float pixel = Pixel();
        c.a *= Annulus(vCoord, P(2), pixel) * Arc(vCoord, arc1, 360.0 - arc1 - arc2, pixel);
    } else if (uProgram == 2) {  // radial progress
        float pixel = Pixel();
        c.a *= Annulus(vCoord, P(2), pixel) * Arc(vCoord, 0.0, 360.0 * P(0), pixel);
    } else if (uProgram == 3) {  // sliced fill
        float value = P(0);
        float f = P(1) > 0.5 ? vCoord.x : vCoord.y;
        float pixel = P(1) > 0.5 ? length(vec2(dFdx(vCoord.x), dFdy(vCoord.x)))
                                 : length(vec2(dFdx(vCoord.y), dFdy(vCoord.y)));
        c.a *= value >= 1.0 ? 1.0 : value <= 0.0 ? 0.0 : Edge(value - f, pixel);
    } else if (uProgram == 4) {  // screen overlay
        vec2 q = gl_FragCoord.xy - vec2(P(0), P(1));
        q.y *= P(5) > 0.0 ? P(5) : 1.0;
        float d = length(q), radius = P(4), blur = P(7);
        float k = blur > 0.0 ? smoothstep(radius - blur, radius, d) : Edge(d - radius, 1.0);
        c.a *= k * clamp(P(6), 0.0, 1.0);
    } else if (uProgram == 7) {  // particle disc
        c.a *= clamp(1.0 - dot(vCoord, vCoord), 0.0, 1.0);
    }
    fragColor = c;
}
)";

}  // namespace engine::gl_shaders
