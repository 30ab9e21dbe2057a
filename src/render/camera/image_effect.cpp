/*
 * Turns a short shader body into a whole fragment shader and draws it over a picture. ImageShader
 * joins the prelude, the uniforms and the body; Apply finds that shader by name, hands over the
 * clock and the numeric fields, lets Prepare add the rest and blits.
 */
#include "render/camera/image_effect.h"

#include "engine/base/frame_time.h"

namespace {

// Shaders lose precision on a clock that grows without end.
constexpr double kTimeWraps = 3600;

constexpr std::string_view kPrelude = R"(
uniform sampler2D _MainTex;
uniform vec2 uTexelSize;
uniform float _Time;
in vec2 vUv;
vec3 Picture(vec2 uv) { return texture(_MainTex, uv).rgb; }
float Luma(vec3 color) { return dot(color, vec3(0.299, 0.587, 0.114)); }
float Noise(vec2 point) { return fract(sin(dot(point, vec2(12.9898, 78.233))) * 43758.5453); }
)";

}  // namespace

// Only the body is searched for `Picture(`, since the prelude defines it and would always match.
// fragment_ is declared before shader_, so the text exists when the shader is made from it.
ImageShader::ImageShader(std::string_view name, std::string_view uniforms, std::string_view body)
    : fragment_(fmt::format("{}{}\nvoid main() {{ vec4 source = texture(_MainTex, vUv); vec3 color = source.rgb;\n{}\n"
                            "fragColor = vec4(color, source.a); }}",
                            kPrelude, uniforms, body)),
      shader_({.name = name, .fragment = fragment_, .state = gfx::kOverwrite}),
      readsAround_(body.find("Picture(") != std::string_view::npos) {}

void ImageEffect::Apply(gfx::RenderTexture& source, gfx::RenderTexture& destination) {
  gfx::Material material(GetShader().Name());
  // The remainder is taken in double, before the narrowing: second 3725 arrives as 125.
  material.SetFloat("_Time", static_cast<float>(std::fmod(FrameTime::Scaled(), kTimeWraps)));
  const Value fields = FieldValues();
  for (const FieldInfo& info : fields.Fields()) {
    const Value field = fields.Field(info);
    // Textures and other kinds are left to Prepare.
    if (field.GetKind() != Value::Kind::kFloat && field.GetKind() != Value::Kind::kFloats) continue;
    Vec4 numbers;
    // A listed field must hold no more than four floats to fit.
    std::ranges::copy(field.Floats(), &numbers.x);
    material.SetVector(fmt::format("_{}", info.name), numbers);
  }
  Prepare(material);
  if (GetShader().ReadsAround()) return gfx::Blit(source, destination, material);
  gfx::BlitPixelForPixel(source, destination, material);
}
