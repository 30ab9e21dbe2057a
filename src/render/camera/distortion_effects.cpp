/*
 * Holds the shaders of five effects that sample the picture at shifted places, and a blur that
 * runs its own passes. The blur shrinks the source, widens it in Spread and mixes it over the
 * source in Blend. At full amount it also keeps the finished picture together with what it was
 * made from, and these two members are set and dropped as a pair.
 */
#include "render/camera/distortion_effects.h"

namespace {

// Five samples step towards the centre and join the pixel's own, hence the division by 6. An
// amount of 0.1 steps by 2% of the way, up to 10%.
const ImageShader kRadialBlur("radial-blur", "uniform float _amount; uniform vec2 _center;", R"(
  for (int i = 1; i < 6; ++i) color += Picture(mix(vUv, _center, _amount * float(i) / 5.0));
  color /= 6.0;)");

// Swapping x and y makes the sideways shift vary with height and the other way round. A scale
// below 1 also shrinks the shift, so a scale of 0 leaves the picture still.
const ImageShader kWiggle("wiggle", "uniform float _speed, _scale;", R"(
  color = Picture(vUv + sin(vUv.yx * _scale + _Time * _speed) * min(_scale, 1.0) * 0.01);)");

// Red and blue are sampled at opposite shifts while green stays in place.
const ImageShader kRGBSplit("rgb-split", "uniform float _amount, _angle;", R"(
  vec2 shift = vec2(cos(_angle), sin(_angle)) * _amount * 0.001;
  color.rb = vec2(Picture(vUv + shift).r, Picture(vUv - shift).b);)");

const ImageShader kDoubleVision("double-vision", "uniform vec2 _displace; uniform float _amount;", R"(
  color = mix(color, Picture(vUv + _displace * 0.02), _amount * 0.5);)");

// The picture's height is split into 180 bands, and half of each is darkened, by a quarter at full
// intensity.
const ImageShader kAnalogTV("analog-tv", "uniform float _noiseIntensity, _scanlinesIntensity;", R"(
  color += (Noise(floor(vUv * vec2(640.0, 360.0)) * 0.01 + fract(_Time)) - 0.5) * _noiseIntensity * 0.4;
  color *= 1.0 - step(0.5, fract(vUv.y * 180.0)) * _scanlinesIntensity * 0.25;)");

constexpr int kBlurShrink = 4;

const ImageShader kSpread("blur-spread", "uniform float _Reach;", R"(
  vec2 a = uTexelSize * _Reach, b = vec2(a.x, -a.y);
  color = (Picture(vUv + a) + Picture(vUv - a) + Picture(vUv + b) + Picture(vUv - b)) * 0.25;)");

const ImageShader kBlend("blur-blend", "uniform sampler2D _Blurred; uniform float _Amount;", R"(
  color = mix(color, texture(_Blurred, vUv).rgb, _Amount);)");

}  // namespace

REGISTER_COMPONENT(RadialBlur);
const ImageShader& RadialBlur::GetShader() const { return kRadialBlur; }

REGISTER_COMPONENT(Wiggle);
const ImageShader& Wiggle::GetShader() const { return kWiggle; }

REGISTER_COMPONENT(RGBSplit);
const ImageShader& RGBSplit::GetShader() const { return kRGBSplit; }

REGISTER_COMPONENT(DoubleVision);
const ImageShader& DoubleVision::GetShader() const { return kDoubleVision; }

REGISTER_COMPONENT(AnalogTV);
const ImageShader& AnalogTV::GetShader() const { return kAnalogTV; }

REGISTER_COMPONENT(Blur);

void Blur::Apply(gfx::RenderTexture& source, gfx::RenderTexture& destination) {
  // The lower bound of 1 keeps a source under four pixels wide or high from giving an empty
  // target.
  const gfx::TargetFormat small{.size = glm::max(source.Size() / kBlurShrink, 1), .depth = false};
  Shared<gfx::RenderTexture> blurred = gfx::RenderTexture::Temporary(small);
  gfx::Material first(kSpread.Name());
  first.SetFloat("_Reach", 1);
  gfx::Blit(source, *blurred, first);
  // A partial amount lets the sharp source show through, so a quarter-size match could not prove
  // that the last result still holds.
  if (amount != 1) {
    keptOrigin_.reset();
    kept_ = nullptr;
    Spread(blurred);
    return Blend(source, blurred, destination);
  }
  // Reading back a quarter of the picture costs the device far less than the passes that it spares.
  Origin origin{.iterations = iterations,
                .blurSpread = blurSpread,
                .size = source.Size(),
                .firstPass = std::move(blurred->ReadPixels().bytes)};
  // Equality covers the settings, the source size and every byte of the first pass; one differing
  // byte leads to a new blur.
  if (kept_ && keptOrigin_ == origin) return kept_->CopyDrawnTo(kept_->Whole(), destination, {});
  Spread(blurred);
  if (!kept_ || kept_->Size() != destination.Size()) {
    kept_ = MakeShared<gfx::RenderTexture>(gfx::TargetFormat{.size = destination.Size(), .depth = false});
  }
  Blend(source, blurred, *kept_);
  kept_->CopyDrawnTo(kept_->Whole(), destination, {});
  // Recorded only after the kept picture has been drawn, so the origin describes what the texture
  // holds.
  keptOrigin_ = std::move(origin);
}

// Frees the kept texture and the bytes read back; the next Apply then blurs afresh.
void Blur::OnDisable() {
  keptOrigin_.reset();
  kept_ = nullptr;
}

// Replaces the caller's handle with the last pass. With no iterations the handle keeps the first
// pass.
void Blur::Spread(Shared<gfx::RenderTexture>& blurred) {
  gfx::Material spread(kSpread.Name());
  for (int pass = 1; pass <= iterations; ++pass) {
    // Each pass needs a second target, since it cannot read the texture that it draws into.
    const auto next = gfx::RenderTexture::Temporary(blurred->Format());
    // The reach grows by blurSpread per pass: 0.5, 1.1 and 1.7 with the defaults.
    spread.SetFloat("_Reach", 0.5F + static_cast<float>(pass - 1) * blurSpread);
    gfx::Blit(*blurred, *next, spread);
    blurred = next;
  }
}

void Blur::Blend(gfx::RenderTexture& source, const Shared<gfx::RenderTexture>& blurred,
                 gfx::RenderTexture& destination) const {
  gfx::Material blend(kBlend.Name());
  blend.SetTexture("_Blurred", blurred);
  blend.SetFloat("_Amount", amount);
  gfx::BlitPixelForPixel(source, destination, blend);
}
