/*
 * Defines four shaders, three of which share one vertex source and one fragment source and differ
 * in their macros, state and defaults. The vertex stage multiplies the colour by its alpha, so
 * whatever the fragment stage adds or mixes in (rim, matcap, emission, fog) is scaled by color.a
 * as well. It also works out the two dot products in vFacing, towards the light and towards the
 * eye, that shading and rim light use. The mesh source is a constexpr view, ready before any
 * Shader object is built.
 */
#include "engine/render/builtin_shaders.h"

namespace gfx {

// In software a pixel costs far more than a vertex, so whatever can be is worked out for each vertex, and whatever a
// material does not use is compiled out.
constexpr std::string_view kMeshVertexSource = R"(
#ifndef TINT
#define TINT _Color
#endif
uniform mat4 uModel, uNormalMatrix, uView, uProjection;
uniform vec4 uTint, TINT, _MainTex_ST;
uniform vec2 uFogRange, uViewportSize;
uniform vec3 uToLight;
uniform float _Alpha, _Outline, uOutlineLeast;
uniform vec4 _OutlineColor;
out vec4 vColor;
out vec2 vUv;
out vec2 vMatcap;
out vec2 vFacing;
out float vFog;

void main() {
  vec4 eye = uView * (uModel * vec4(aPosition, 1.0));
  vec3 normal = normalize(mat3(uNormalMatrix) * aNormal);
  vec3 eyeNormal = mat3(uView) * normal;
  vec4 color = aColor * uTint * TINT;
  gl_Position = uProjection * eye;
#ifdef OUTLINE
  // At a hard edge the direction lies between faces, and must not lean as a normal does when the mesh is stretched.
  mat3 turn = mat3(normalize(uModel[0].xyz), normalize(uModel[1].xyz), normalize(uModel[2].xyz));
  bool rounded = dot(aExtra.xyz, aNormal) > 0.95 * length(aExtra.xyz) * length(aNormal);
  vec3 outward = mat3(uView) * (rounded ? normal : normalize(turn * aExtra.xyz));
  // As wide as it is in the world, but never so thin that it breaks up nor so wide that it takes over.
  float pixel = 2.0 * gl_Position.w / (uProjection[1][1] * uViewportSize.y);
  float width = clamp(_Outline, pixel * uOutlineLeast, pixel * max(uOutlineLeast, uViewportSize.y / 220.0));
  gl_Position = uProjection * (eye + vec4(outward * width, 0.0));
  color.rgb *= _OutlineColor.rgb;
#endif
  color.a *= _Alpha;
  vColor = vec4(color.rgb * color.a, color.a);
  vUv = aUv * _MainTex_ST.xy + _MainTex_ST.zw;
  vMatcap = eyeNormal.xy * 0.49 + 0.5;
  vec3 toEye = uProjection[3][3] == 1.0 ? vec3(0.0, 0.0, 1.0) : normalize(-eye.xyz);
  vFacing = vec2(dot(normal, uToLight), dot(eyeNormal, toEye));
  vFog = (-eye.z - uFogRange.x) * uFogRange.y;
})";

namespace {

constexpr std::string_view kSurfaceFragmentSource = R"(
uniform sampler2D _MainTex, _Matcap;
uniform vec3 uLightColor, uAmbient, uFogColor;
uniform vec4 _RimColor, _Emission;
uniform float _Shade, _MatcapValue;
in vec4 vColor;
in vec2 vUv;
in vec2 vMatcap;
in vec2 vFacing;
in float vFog;

void main() {
  vec4 color = vColor;
#ifdef HAS_MainTex
  color *= texture(_MainTex, vUv);
#endif
#ifdef CUTOUT
  if (color.a < 0.5 * vColor.a) discard;
#endif
#if defined(LIT) && !defined(OUTLINE)
  // One crisp band, over a faint slope that keeps flat walls apart.
  float lit = 0.5 * clamp(vFacing.x * 14.0, 0.0, 1.0) + 0.5 * clamp(vFacing.x * 0.9 + 0.3, 0.0, 1.0);
#ifdef FULL_SHADE
  // A _Shade of 1, which leaves the band as it is.
  color.rgb *= mix(uAmbient, max(uAmbient, uLightColor), lit);
#else
  color.rgb *= mix(uAmbient, max(uAmbient, uLightColor), 1.0 - _Shade + _Shade * lit);
#endif
#ifdef RIM
  color.rgb += _RimColor.rgb * (_RimColor.a * color.a * clamp((0.36 - vFacing.y) * 8.0, 0.0, 1.0));
#endif
#ifdef HAS_Matcap
  color.rgb += texture(_Matcap, vMatcap).rgb * (_MatcapValue * color.a);
#endif
#ifdef EMISSION
  color.rgb += _Emission.rgb * color.a;
#endif
#endif
#if defined(FOG) && !defined(NO_FOG)
  color.rgb = mix(color.rgb, uFogColor * color.a, clamp(vFog, 0.0, 1.0));
#endif
  fragColor = color;
})";

// The raw string opens with a line break, which ends the #define; without it the macro's name
// would run into the first uniform. This string must stay above kToonShader, because globals in a
// file are initialized from top to bottom.
const std::string kToonFragmentSource = "#define LIT" + std::string(kSurfaceFragmentSource);
// The vertex stage reads xy as the scale and zw as the offset of the texture coordinates, so this
// leaves them unchanged.
const Vec4 kWholeTexture(1, 1, 0, 0);

}  // namespace

// A _Shade of 1 applies the light in full, while 0.5 would lift a lit of 0.15 to 0.575. _Outline
// is a width in world units, which the vertex stage holds between uOutlineLeast pixels and a 220th
// of the viewport's height, about 4.9 pixels at 1080, or uOutlineLeast if that is more. The zeros
// for rim, emission and matcap add nothing until a material sets them.
const Shader kToonShader({.name = "toon",
                          .vertex = kMeshVertexSource,
                          .fragment = kToonFragmentSource,
                          .defaults = {{"_Color", Vec4(1)},
                                       {"_Alpha", Vec4(1)},
                                       {"_MainTex_ST", kWholeTexture},
                                       {"_Shade", Vec4(1)},
                                       {"_Outline", Vec4(0.012F)},
                                       {"_OutlineColor", {0.36F, 0.27F, 0.27F, 1}},
                                       {"_RimColor", Vec4(0)},
                                       {"_Emission", Vec4(0)},
                                       {"_MatcapValue", Vec4(0)}}});

// The same fragment source without LIT: texture, cutout and fog still work, but the light has no
// effect.
const Shader kUnlitShader({.name = "unlit",
                           .vertex = kMeshVertexSource,
                           .fragment = kSurfaceFragmentSource,
                           .defaults = {{"_Color", Vec4(1)}, {"_Alpha", Vec4(1)}, {"_MainTex_ST", kWholeTexture}}});

// Without depth writes, overlapping particles do not hide one another, and without culling they
// show from both sides.
const Shader kParticleShader({.name = "particle",
                              .vertex = kMeshVertexSource,
                              .fragment = kSurfaceFragmentSource,
                              .state = {.blend = Blend::kAlpha, .cull = Cull::kNone, .depthWrite = false},
                              .defaults = {{"_Color", Vec4(1)}, {"_Alpha", Vec4(1)}, {"_MainTex_ST", kWholeTexture}}});

// Expects positions from 0 to 1, which it stretches over the whole clip space, with z equal to w
// so that the sky lies on the far plane. The unprojected point itself serves as the direction, so
// uClipToWorld must leave out the camera's position. The horizon's share falls off as a square:
// all of it at height 0, a quarter at 0.3125 and none from 0.625 on, above as below.
const Shader kSkyShader({.name = "sky",
                         .vertex = R"(
uniform mat4 uClipToWorld;
out vec3 vDirection;
void main() {
  gl_Position = vec4(aPosition.xy * 2.0 - 1.0, 1.0, 1.0);
  vec4 world = uClipToWorld * vec4(gl_Position.xy, 0.0, 1.0);
  vDirection = world.xyz / world.w;
})",
                         .fragment = R"(
uniform vec4 _Top, _Horizon, _Bottom;
in vec3 vDirection;
void main() {
  float height = normalize(vDirection).y;
  float away = 1.0 - min(abs(height) * 1.6, 1.0);
  fragColor = vec4(mix(height > 0.0 ? _Top.rgb : _Bottom.rgb, _Horizon.rgb, away * away), 1.0);
})",
                         .state = {.cull = Cull::kNone, .depthWrite = false},
                         .defaults = {{"_Top", {0.33F, 0.64F, 0.93F, 1}},
                                      {"_Horizon", {0.88F, 0.95F, 0.98F, 1}},
                                      {"_Bottom", {0.7F, 0.82F, 0.85F, 1}}}});

}  // namespace gfx
