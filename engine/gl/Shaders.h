/*
 * Holds the GLSL sources for surfaces, shadow depth, sky and UI. The attribute locations are the
 * same throughout, so one vertex layout serves them all, and TEXTURED and SHADOWS switch parts of
 * the surface pair on.
 */
#pragma once

// Lighting is per vertex: with only directional lights that is exact on flat faces, and cheap in software.
namespace eng::shaders {

// A row vector times lightDirections gives the dot product with all four lights at once.
// shadowLoss is what light 0 contributes, for the fragment shader to take away again. The shadow
// point is moved 0.04 along the normal so that a surface does not shadow itself, and needs no
// division by w because the shadow projection is orthographic.
inline constexpr const char* kSurfaceVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
uniform mat4 model, viewProjection, shadowMatrix;
uniform mat4 lightDirections, lightColors;  // one light per column; column 0 casts the shadows
uniform vec4 tint;
uniform vec3 emission, ambientSky, ambientGround;
uniform float unlit, shadowStrength;
out vec4 shade;
out vec2 texel;
#ifdef SHADOWS
out vec3 shadowPoint, shadowLoss;
#endif
void main() {
    vec4 world = model * vec4(position, 1);
    vec3 n = normalize(mat3(model) * normal);
    vec4 facing = max(vec4(n, 0) * lightDirections, 0.0);
    vec3 light = mix(ambientGround, ambientSky, n.y * 0.5 + 0.5) + (lightColors * facing).rgb;
    vec4 base = color * tint;
    shade = vec4(base.rgb * mix(light, vec3(1), unlit) + emission, base.a);
    texel = uv;
#ifdef SHADOWS
    shadowPoint = (shadowMatrix * vec4(world.xyz + n * 0.04, 1)).xyz * 0.5 + 0.5;
    shadowLoss = base.rgb * lightColors[0].rgb * facing.x * shadowStrength * (1.0 - unlit);
#endif
    gl_Position = viewProjection * world;
})";

// The shadow lookup gives the lit share: at 0.25, three quarters of shadowLoss are subtracted.
// Under a perspective projection 1 / gl_FragCoord.w is the depth in view space, which drives the
// fog.
inline constexpr const char* kSurfaceFragment = R"(
in vec4 shade;
in vec2 texel;
uniform sampler2D picture;
uniform vec3 fogColor;
uniform vec2 fogRange;  // start, 1 / length
#ifdef SHADOWS
in vec3 shadowPoint, shadowLoss;
uniform sampler2DShadow shadowMap;
#endif
out vec4 result;
void main() {
    vec4 c = shade;
#ifdef SHADOWS
    c.rgb -= shadowLoss * (1.0 - texture(shadowMap, shadowPoint));
#endif
#ifdef TEXTURED
    c *= texture(picture, texel);
#endif
    result = vec4(mix(c.rgb, fogColor, clamp((1.0 / gl_FragCoord.w - fogRange.x) * fogRange.y, 0.0, 1.0)), c.a);
})";

inline constexpr const char* kDepthVertex = R"(
layout(location = 0) in vec3 position;
uniform mat4 transform;
void main() { gl_Position = transform * vec4(position, 1); })";

inline constexpr const char* kDepthFragment = "void main() {}";

// With z equal to w the depth becomes 1, behind everything else.
inline constexpr const char* kSkyVertex = R"(
layout(location = 0) in vec3 position;
uniform mat4 clipToDirection;
out vec3 direction;
void main() {
    direction = (clipToDirection * vec4(position.xy, 1, 1)).xyz;
    gl_Position = vec4(position.xy, 1, 1);
})";

// The limits are cosines: the sun is full within about 2.6 degrees and gone beyond 4.1.
inline constexpr const char* kSkyFragment = R"(
in vec3 direction;
uniform vec3 horizon, zenith, toSun, sunColor;
out vec4 result;
void main() {
    vec3 d = normalize(direction);
    float sun = smoothstep(0.9975, 0.9990, dot(d, toSun));
    result = vec4(mix(horizon, zenith, smoothstep(0.0, 0.55, d.y)) + sunColor * sun, 1);
})";

// Pixels become clip coordinates: x = 200 on a screen 800 wide gives 0.25 * 2 - 1 = -0.5.
inline constexpr const char* kUiVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
uniform vec2 screenSize;
out vec4 shade;
out vec2 texel;
void main() {
    shade = color;
    texel = uv;
    gl_Position = vec4(position.xy / screenSize * 2.0 - 1.0, 0, 1);
})";

inline constexpr const char* kUiFragment = R"(
in vec4 shade;
in vec2 texel;
uniform sampler2D picture;
out vec4 result;
void main() { result = shade * texture(picture, texel); })";

}  // namespace eng::shaders
