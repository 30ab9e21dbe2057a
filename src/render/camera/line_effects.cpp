/*
 * Draws comic-strip lines as two image effects that share one line texture and PrepareLines.
 * Update advances the fade or the scroll once a frame; Prepare then passes the rotation, the
 * rectangle and the texture to the shader. Positions are fractions of the rectangle from
 * FieldCameraScaler, not of the whole picture.
 */
#include "render/camera/line_effects.h"

#include "engine/base/frame_time.h"
#include "engine/scene/world.h"
#include "render/camera/field_camera_scaler.h"

REGISTER_COMPONENT(FocusLine);
REGISTER_COMPONENT(SpeedLine);

namespace {

constexpr float kFadeInPerSecond = 10;
constexpr float kWideScreen = 1.7778F;

// The angle around the focus picks a line, and the distance decides whether it shows yet.
// `length(away) * _Scl` is 0.5 at the farthest corner when fully faded in, so a line of alpha 1
// starts 30% of the way there (1 + 0.15 * 3 = 1.45) and one of 0.5 at about 63%. The last factor
// keeps the gaps clear.
const ImageShader kFocusLine("focus-line",
                             "uniform sampler2D _LineTex; uniform vec4 _lineColor, _Rect; uniform vec2 _focusPos;"
                             "uniform float _Scl, _Sin, _Cos;",
                             R"(
  vec2 away = mat2(_Cos, _Sin, -_Sin, _Cos) * ((vUv - _Rect.xy) / _Rect.zw - _focusPos);
  float line = texture(_LineTex, vec2(atan(away.y, away.x) / 6.2831853, 0.5)).a;
  float cover = clamp((line + length(away) * _Scl * 3.0 - 1.45) * 5.0, 0.0, 1.0) * min(line * 4.0, 1.0);
  color = mix(color, _lineColor.rgb, cover * _lineColor.a);)");

// The 256 matches kLines, so each built-in line gets its own offset and they do not move in step.
// Stronger lines make longer strokes: alpha 1 covers 70% of a period, 0.5 covers 20%, and 0.3 or
// less nothing.
const ImageShader kSpeedLine("speed-line",
                             "uniform sampler2D _LineTex; uniform vec4 _Color, _Rect;"
                             "uniform float _Pos, _Sin, _Cos;",
                             R"(
  vec2 at = mat2(_Cos, _Sin, -_Sin, _Cos) * ((vUv - _Rect.xy) / _Rect.zw - 0.5);
  float across = at.y * 0.4;
  float along = fract(at.x * 0.5 - _Pos + Noise(vec2(floor(across * 256.0), 1.0)));
  float line = texture(_LineTex, vec2(across, 0.5)).a;
  color = mix(color, _Color.rgb, clamp((line - abs(along - 0.5) * 2.0 - 0.3) * 4.0, 0.0, 1.0) * _Color.a);)");

// Thin peaks of differing heights.
struct LinePattern {
  static constexpr int kLines = 256;
  static constexpr int kTexelsOfLine = 4;

  LinePattern() {
    gfx::Picture picture = gfx::Picture::Blank({kLines * kTexelsOfLine, 1}, 1);
    SeededRandom random(1);
    for (int line = 0; line < kLines; ++line) {
      const Color peak = Color::White().WithAlpha(random.Value());
      for (const int texel : {1, 2}) picture.Set(line * kTexelsOfLine + texel, 0, peak);
    }
    texture = MakeShared<gfx::Texture>(std::move(picture));
    // Both shaders also read at negative coordinates.
    texture->wrap = gfx::Wrap::kRepeat;
  }

  Shared<gfx::Texture> texture;
};

void PrepareLines(gfx::Material& material, const Shared<gfx::Texture>& texture, Vec2 direction, const Vec4& rect) {
  material.SetTexture("_LineTex", texture ? texture : World::System<LinePattern>().texture);
  material.SetFloat("_Cos", direction.x);
  material.SetFloat("_Sin", direction.y);
  material.SetVector("_Rect", rect);
}

}  // namespace

void FocusLine::Update() { fade_ = std::min(fade_ + FrameTime::Delta() * kFadeInPerSecond, 1.0F); }

const ImageShader& FocusLine::GetShader() const { return kFocusLine; }

void FocusLine::Prepare(gfx::Material& material) {
  // A new angle for each picture drawn is what makes the lines flicker.
  const float angle = glm::radians(flicker_.Range(0.0F, 360.0F));
  PrepareLines(material, lineTexture, {std::cos(angle), std::sin(angle)}, FieldCameraScaler::RectOf(GetNode()));
  // For a focus at (0.25, 0.5) this is (0.75, 0.5), the distance to the corner farthest from it.
  const Vec2 farthestCorner = glm::abs(focusPos - 0.5F) + 0.5F;
  material.SetFloat("_Scl", fade_ / glm::length(2.0F * farthestCorner));
}

void SpeedLine::OnEnable() {
  pos_ = 0;
  rot_ = 0;
  sin_ = 0;
  cos_ = 1;
  rct_ = {0, 0, 1, 1};
}

void SpeedLine::Update() {
  // The shader turns the picture back by lineAngle, so the lines rush to the right at 0 and
  // upwards at 90.
  rot_ = (360 - lineAngle) * 0.017453292F;
  sin_ = std::sin(rot_);
  cos_ = std::cos(rot_);
  // Vertical motion is 1.7778 times faster in fractions of the height, which looks equally fast on
  // a wide picture. The shader uses only the fraction of the position, so wrapping at 1 causes no
  // jump.
  pos_ = Repeat(pos_ + lineSpeed * glm::length(Vec2(cos_, sin_ * kWideScreen)) * FrameTime::Delta(), 1);
  rct_ = FieldCameraScaler::RectOf(GetNode());
}

const ImageShader& SpeedLine::GetShader() const { return kSpeedLine; }

void SpeedLine::Prepare(gfx::Material& material) {
  PrepareLines(material, lineTexture, {cos_, sin_}, rct_);
  material.SetFloat("_Pos", pos_);
  // The base passes the colour as `_lineColor`, but this shader reads `_Color`.
  material.SetVector("_Color", {lineColor.r, lineColor.g, lineColor.b, lineColor.a});
}
