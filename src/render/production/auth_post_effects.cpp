/*
 * For a given frame, sets a camera's image effects and the scene's fog from one of two sources: a
 * track of keys or, only when that track is empty, a marker node whose transform carries the
 * numbers. ForEachEffect pairs each camera effect with its track and marker, and RemoveUnused and
 * Apply are visitors over those pairs. CopyByName transfers a key, while a Read overload chosen by
 * the effect's type unpacks a marker. Fog and camouflage stand outside that list, as neither is
 * set through a camera component.
 */
#include "render/production/auth_post_effects.h"

#include "engine/base/numbers.h"
#include "engine/render/lighting.h"
#include "engine/scene/node.h"
#include "render/camera/color_effects.h"
#include "render/camera/distortion_effects.h"
#include "render/camera/line_effects.h"
#include "render/stage/named_nodes.h"

namespace {

constexpr std::string_view kTechnicolor = "FL_CC_technicolor_";
constexpr std::string_view kHueValue = "FL_CC_huesaturationvalue_";
constexpr std::string_view kRadialBlur = "FL_CC_radial_blur_";
constexpr std::string_view kWiggle = "FL_CC_Wiggle";
constexpr std::string_view kRgbSplit = "FL_CC_RGB_Sprit";
constexpr std::string_view kVignette = "FL_CC_Constant_Vignette_";
constexpr std::string_view kDoubleVision = "FL_CC_Double_Vision";
constexpr std::string_view kNegative = "FL_CC_Negative_";
constexpr std::string_view kAnalogTv = "FL_CC_AnalogTV_";
constexpr std::string_view kFocusLine = "FL_CC_FocusLine_";
constexpr std::string_view kSpeedLine = "FL_CC_SpeedLine_";
constexpr std::string_view kBlur = "FL_CC_blur_";
constexpr std::string_view kFog = "FL_CC_fog_";
constexpr std::string_view kCamouflage = "FL_CC_camouflage_";

// A marker's position holds hundredths. Most kinds read its x mirrored.

struct Reading {
  // A local position of 0.25 reads as 25, while the scale is taken as it stands.
  explicit Reading(Node& marker) : node(marker), pos(marker.LocalPosition() * 100.0F), scale(marker.LocalScale()) {}
  Vec3 Mirrored() const { return {-pos.x, pos.y, pos.z}; }
  // Red, green and blue come from the scale and alpha from the position's z, on a range of 0 to
  // 255: scale (255, 0, 0) with a local z of 2.55 gives opaque red.
  Color Tint() const { return Color{scale.x, scale.y, scale.z, pos.z} * (1.0F / 255); }

  Node& node;
  Vec3 pos;
  Vec3 scale;
};

void Read(const Reading& marker, Technicolor& effect) {
  effect.exposure = marker.pos.y;
  effect.amount = marker.pos.z;
  effect.balance = marker.scale;
}

void Read(const Reading& marker, HueSaturationValue& effect) {
  effect.hue = marker.scale.x;
  effect.saturation = marker.scale.y;
  effect.value = marker.scale.z;
}

void Read(const Reading& marker, RadialBlur& effect) {
  effect.amount = marker.scale.y;
  effect.center = {marker.scale.x, marker.scale.z};
}

void Read(const Reading& marker, Wiggle& effect) {
  effect.scale = marker.pos.x;
  effect.speed = marker.pos.y;
}

void Read(const Reading& marker, RGBSplit& effect) {
  effect.amount = marker.pos.x;
  effect.angle = marker.pos.y;
}

void Read(const Reading& marker, ContrastVignette& effect) {
  effect.center = marker.Mirrored();
  effect.sharpness = marker.pos.z;
  effect.darkness = marker.scale.x;
  effect.contrast = marker.scale.y;
  effect.edge = marker.scale.z;
  // Its colour coefficients and its edge's ambient colour, each a child that a marker may leave out.
  const NamedNodes parts(marker.node);
  if (const Ref<Node> rgb = parts.Named("RGB")) {
    const Vec3 coefficients = Reading(*rgb).Mirrored();
    effect.redCoeff = coefficients.r;
    effect.greenCoeff = coefficients.g;
    effect.blueCoeff = coefficients.b;
  }
  if (const Ref<Node> edge = parts.Named("EDGE")) {
    effect.redAmbient = edge->LocalScale().r;
    effect.greenAmbient = edge->LocalScale().g;
    effect.blueAmbient = edge->LocalScale().b;
  }
}

void Read(const Reading& marker, DoubleVision& effect) {
  effect.displace = marker.pos;
  effect.amount = marker.pos.z;
}

void Read(const Reading& marker, Negative& effect) { effect.amount = marker.Mirrored().x; }

void Read(const Reading& marker, AnalogTV& effect) {
  effect.noiseIntensity = marker.pos.x;
  effect.scanlinesIntensity = marker.pos.y;
}

void Read(const Reading& marker, FocusLine& effect) {
  effect.SetEnabled(marker.pos.z != 0);
  effect.focusPos = marker.Mirrored();
  effect.lineColor = marker.Tint();
}

void Read(const Reading& marker, SpeedLine& effect) {
  effect.SetEnabled(marker.pos.z != 0);
  effect.lineAngle = marker.Mirrored().x;
  effect.lineSpeed = marker.pos.y;
  effect.lineColor = marker.Tint();
}

void Read(const Reading& marker, Blur& effect) {
  // A scale x of 0.4 rounds to 0 iterations, which switches the blur off below.
  effect.iterations = RoundToInt(marker.scale.x);
  effect.blurSpread = marker.scale.y;
  effect.amount = marker.scale.z;
  effect.SetEnabled(effect.iterations > 0);
}

// Each field of a key except `frame` needs a namesake in the effect, as the lookup is unwrapped
// with no fallback. A field added to a key type must be added to the effect too.
void CopyByName(Value key, Component& effect) {
  for (const FieldInfo& info : key.Fields()) {
    if (info.name != "frame") effect.FieldValues().FindField(info.name).value().CopyFrom(key.Field(info));
  }
}

}  // namespace

AuthPostEffects::AuthPostEffects(Shared<AuthPostEffectParam> keys, NodesByName nodes) : nodes_(std::move(nodes)) {
  // Empty `keys` leave the default set from the member initializer in place, so the other methods
  // read the tracks without a null check.
  if (keys) keys_ = std::move(keys);
}

// The tracks differ in type, so a visitor has to be a generic lambda, which deduces Effect from
// the type_identity argument. An effect added here also needs a Read overload, or Apply does not
// compile.
template <class Visit>
void AuthPostEffects::ForEachEffect(Visit visit) const {
  visit(keys_->Technicolor, Marker(kTechnicolor), std::type_identity<Technicolor>());
  visit(keys_->HueSaturation, Marker(kHueValue), std::type_identity<HueSaturationValue>());
  visit(keys_->RadialBlur, Marker(kRadialBlur), std::type_identity<RadialBlur>());
  visit(keys_->Wiggle, Marker(kWiggle), std::type_identity<Wiggle>());
  visit(keys_->RGBSplit, Marker(kRgbSplit), std::type_identity<RGBSplit>());
  visit(keys_->ContrastVignette, Marker(kVignette), std::type_identity<ContrastVignette>());
  visit(keys_->DoubleVision, Marker(kDoubleVision), std::type_identity<DoubleVision>());
  visit(keys_->Negative, Marker(kNegative), std::type_identity<Negative>());
  visit(keys_->AnalogTV, Marker(kAnalogTv), std::type_identity<AnalogTV>());
  visit(keys_->FocusLine, Marker(kFocusLine), std::type_identity<FocusLine>());
  visit(keys_->SpeedLine, Marker(kSpeedLine), std::type_identity<SpeedLine>());
  visit(keys_->Blur, Marker(kBlur), std::type_identity<Blur>());
}

void AuthPostEffects::RemoveUnused(Node& camera, bool onlyDisable) const {
  ForEachEffect([&]<class Effect>(const auto& track, const Ref<Node>& marker, std::type_identity<Effect>) {
    const Ref<Effect> effect = camera.Get<Effect>();
    if (!effect || marker || !track.empty()) return;
    effect->SetEnabled(false);
    if (!onlyDisable) effect->DestroyNow();
  });
}

// Adds no component: an effect missing from the camera is passed over. One with neither keys nor
// marker keeps its state here, and it is RemoveUnused that switches it off.
void AuthPostEffects::Apply(int frame, Node& camera) const {
  ForEachEffect([&]<class Effect>(const auto& track, const Ref<Node>& marker, std::type_identity<Effect>) {
    const Ref<Effect> effect = camera.Get<Effect>();
    if (!effect) return;
    if (!track.empty()) {
      // A track with keys shuts the marker out: on a frame without a key the effect is disabled,
      // not read from the marker.
      const auto key = KeyAt(track, frame);
      effect->SetEnabled(key.has_value());
      if (key) CopyByName(Value::Of(*key), *effect);
    } else if (marker) {
      // Only the overloads for FocusLine, SpeedLine and Blur set the enabled flag; the other
      // effects stay on or off as they were.
      Read(Reading(*marker), *effect);
    }
  });
  ApplyFog(frame);
}

std::optional<bool> AuthPostEffects::CamouflageAt(int frame) const {
  // Keys are asked first and always give an answer. A marker means camouflage while its x scale is
  // below 0.5, so 0 turns it on and 1 off.
  if (!keys_->Camouflage.empty()) return KeyAt(keys_->Camouflage, frame).has_value();
  const Ref<Node> marker = Marker(kCamouflage);
  return marker ? std::optional(marker->LocalScale().x < 0.5F) : std::nullopt;
}

PostEffectMotionCtrl AuthPostEffects::Markers() const {
  const auto has = [this](std::string_view name) { return nodes_.contains(name); };
  // Filled by position, so this order must match the fields of PostEffectMotionCtrl; as all are
  // bool, a swap would still compile.
  return {has(kTechnicolor),  has(kHueValue),  has(kRadialBlur),
          has(kWiggle),       has(kRgbSplit),  has(kVignette) || has("RGB") || has("EDGE"),
          has(kDoubleVision), has(kNegative),  has(kAnalogTv),
          has(kFocusLine),    has(kSpeedLine), has(kBlur),
          has(kFog),          has(kCamouflage)};
}

Ref<Node> AuthPostEffects::Marker(std::string_view name) const {
  const auto found = nodes_.find(name);
  return found == nodes_.end() ? nullptr : found->second;
}

void AuthPostEffects::ApplyFog(int frame) const {
  const Ref<Node> marker = Marker(kFog);
  // With neither source the scene's fog is left alone. Past this line an empty track implies a
  // marker, which is then dereferenced.
  if (keys_->Fog.empty() && !marker) return;
  std::optional<AuthPostEffectParam::FogParam> key = KeyAt(keys_->Fog, frame);
  if (keys_->Fog.empty()) {
    const Reading reading(*marker);
    // A marker gives fog only while its mirrored x, the start distance, is above 0: a local x of
    // -0.1 and y of 0.5 give a start of 10 and an end of 50.
    if (reading.Mirrored().x > 0) key = {{frame, reading.Tint(), reading.Mirrored().x, reading.pos.y}};
  }
  gfx::Atmosphere& air = gfx::Atmosphere::Current();
  air.fog = key.has_value();
  if (!key) return;
  air.fogMode = gfx::FogMode::kLinear;
  air.fogColor = key->color;
  air.fogStartDistance = key->start;
  air.fogEndDistance = key->end;
}
