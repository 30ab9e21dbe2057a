/*
 * Builds the family of shaders for graphics from one vertex and one fragment source. Each Variant
 * pastes a formula for the colour in as RESULT and may define FADED, which gives twelve shaders
 * from six formulas. They are constructed at program start and kept in kVariants, because each
 * shader refers to strings held beside it.
 */
#include "engine/ui/shaders.h"

#include <deque>

#include "engine/render/shader.h"

namespace ui {
namespace {

// The colour _Color is multiplied by its own alpha here, while the vertex colour is used as it
// comes. Depth is clamped to the clip range so that the near and far planes do not cut a graphic
// that lies outside them.
constexpr std::string_view kVertex = R"(
uniform mat4 uViewProjection;
uniform vec4 _Color;
out vec2 vUv;
out vec4 vColor;
#ifdef SHAPED
uniform mat4 uWorldToMask;
out vec2 vMaskPoint;
#endif
#ifdef FADED
uniform vec4 _AlphaTex_ST;
out vec2 vFadeUv;
#endif
void main() {
  vUv = aUv;
  vColor = aColor * vec4(_Color.rgb * _Color.a, _Color.a);
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
  gl_Position.z = clamp(gl_Position.z, -abs(gl_Position.w), abs(gl_Position.w));
#ifdef SHAPED
  vMaskPoint = (uWorldToMask * vec4(aPosition, 1.0)).xy;
#endif
#ifdef FADED
  vFadeUv = aPosition.xy * _AlphaTex_ST.xy + _AlphaTex_ST.zw;
#endif
})";

// MaskAlpha maps a point through three stretches on each axis: lower border, middle, upper border.
// For an outer span 0 to 100, an inner one 20 to 80 and inner coordinates 0.25 to 0.75, the point
// 50 gives 0.25 + 0.5 * 0.5 = 0.5. The 1e-4 keeps a border without width from dividing by zero,
// and points outside the outer rectangle give 0.
constexpr std::string_view kFragment = R"(
uniform sampler2D _MainTex;
uniform float _TimeY;
in vec2 vUv;
in vec4 vColor;
#ifdef SHAPED
uniform sampler2D uMaskTexture;
// Each holds a lower left and an upper right corner.
uniform vec4 uMaskOuter, uMaskInner, uMaskOuterUv, uMaskInnerUv;
in vec2 vMaskPoint;
vec2 Share(vec2 from, vec2 to) { return clamp((vMaskPoint - from) / max(to - from, 1e-4), 0.0, 1.0); }
float MaskAlpha() {
  vec2 uv = mix(uMaskOuterUv.xy, uMaskInnerUv.xy, Share(uMaskOuter.xy, uMaskInner.xy)) +
            (uMaskInnerUv.zw - uMaskInnerUv.xy) * Share(uMaskInner.xy, uMaskInner.zw) +
            (uMaskOuterUv.zw - uMaskInnerUv.zw) * Share(uMaskInner.zw, uMaskOuter.zw);
  vec2 inside = step(uMaskOuter.xy, vMaskPoint) * step(vMaskPoint, uMaskOuter.zw);
  return textureLod(uMaskTexture, uv, 0.0).a * inside.x * inside.y;
}
#endif
#ifdef FADED
uniform sampler2D _AlphaTex;
in vec2 vFadeUv;
#endif
void main() {
  vec4 texel = texture(_MainTex, vUv);
  vec4 tinted = texel * vColor;
  fragColor = RESULT;
#ifdef SHAPED
  fragColor *= MaskAlpha();
#endif
#ifdef FADED
  fragColor *= texture(_AlphaTex, vFadeUv).a;
#endif
})";

// One of the family, with the texts that its source points at.
class Variant {
 public:
  // Both sources begin with a line break, which ends the FADED directive; without it the directive
  // would swallow the first declaration.
  Variant(std::string_view name, std::string_view result, bool faded)
      : name_(fmt::format("{}{}", faded ? "Hidden/" : "", name)),
        vertex_(fmt::format("{}{}", faded ? "#define FADED" : "", kVertex)),
        fragment_(fmt::format("#define RESULT {}\n{}{}", result, faded ? "#define FADED" : "", kFragment)),
        shader_(
            {name_, vertex_, fragment_, gfx::kPaintOver, {{"_Color", Vec4(1)}, {"_AlphaTex_ST", Vec4(1, 1, 0, 0)}}}) {}

 private:
  std::string name_;
  std::string vertex_;
  std::string fragment_;
  // Must stay the last member: members are built in the order of declaration, and this one refers
  // to the three strings.
  gfx::Shader shader_;
};

// A deque does not move its elements as it grows, so the texts that the shaders refer to stay
// where they are.
const std::deque<Variant> kVariants = [] {
  constexpr std::pair<std::string_view, std::string_view> kResults[] = {
      {kDefaultShader, "tinted"},
      {kPremultipliedShader, "tinted"},
      {kGrayscaleShader, "vec4(vec3(dot(tinted.rgb, vec3(0.299, 0.587, 0.114))), tinted.a)"},
      {kFlagShader, "vec4(tinted.rgb * (0.9 + 0.1 * sin(gl_FragCoord.x * 0.05 - _TimeY)), tinted.a)"},
      {kColorChangeShader, "vColor * texel.a"},
      {kAdditiveShader, "vec4(tinted.rgb, 0.0)"}};
  std::deque<Variant> variants;
  for (const auto& [name, result] : kResults) {
    for (const bool faded : {false, true}) variants.emplace_back(name, result, faded);
  }
  return variants;
}();

}  // namespace
}  // namespace ui
