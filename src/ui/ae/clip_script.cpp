/*
 * Turns a ClipScript into a SourceClip that the animation player can evaluate. Compile runs a
 * Compiler once: it gathers the pictures into a sheet, writes the segments as markers, bakes each
 * layer and its copies into curves, and then settles duration, parents and order. Later steps rely
 * on earlier ones, since footage looks up places in the sheet and the duration needs the latest
 * baked time. Registering the asset type makes loaded scripts pass through the same Compile.
 */
#include "ui/ae/clip_script.h"

#include "engine/base/numbers.h"
#include "engine/templates/record_asset.h"
#include "ui/ae/footage_sheet.h"

namespace AEAuth3 {
namespace {

constexpr float kFrameRate = 30;
// An eased span becomes this many straight pieces.
constexpr int kEasePieces = 16;
// The share of its span in which a step is taken.
constexpr float kStepShare = 0.001F;

// One key is enough, as AnimCurveEval holds its value before and after it.
AnimCurve Constant(float value) { return {{{.value = value}}}; }

// How the keys of a script become those of a curve.
struct Baking {
  // Which number of a key's value to take: 0 for x, 1 for y.
  int part = 0;
  float factor = 1;
  float offset = 0;
};

class Compiler {
 public:
  explicit Compiler(const ClipScript& script) : script_(script) {}

  Shared<SourceClip> Run() {
    std::vector<Shared<ui::Sprite>> sprites;
    for (const auto& [name, layer] : script_.layers) {
      for (const Shared<ui::Sprite>& sprite : PicturesOf(layer)) {
        // A sprite used by several layers enters the sheet once.
        if (!Contains(sprites, sprite)) sprites.push_back(sprite);
      }
    }
    clip_->sheet = MakeShared<FootageSheet>(std::move(sprites));

    CompItem comp{.name = "main",
                  .frameRate = kFrameRate,
                  .width = RoundToInt(script_.size.x),
                  .height = RoundToInt(script_.size.y)};
    for (const auto& [name, span] : script_.segments) {
      // A segment from 1 to 3 with a stretch of 2 becomes a marker at 2 that lasts 4.
      const Vec2 times = span * script_.stretch;
      comp.marker.keys.push_back({times.x, times.y - times.x, name});
      lastTime_ = std::max(lastTime_, times.y);
    }
    // Must be added first, because AddUnder takes index 0 as the default parent. It shifts the
    // origin from the corner to the middle.
    Add({.positionX = Constant(script_.size.x / 2), .positionY = Constant(script_.size.y / 2)});
    // Baking raises lastTime_, so this has to be done before the duration is worked out.
    for (const auto& [name, layer] : script_.layers) AddCopies(name, layer);

    // A player stops one frame short of the duration, and that frame is to show the last keys.
    comp.duration = (script_.seconds > 0 ? script_.seconds * script_.stretch : lastTime_) + 1 / kFrameRate;
    // Resolved only now, so that a layer may name a parent that is authored after it.
    for (const auto& [index, parent] : parents_) {
      layers_[index].parentIndex = IndexWhere(layers_, [&](const Layer& layer) { return layer.name == parent; });
      if (layers_[index].parentIndex < 0) Fail("there is no layer \"{}\" to be a parent", parent);
    }
    // The finished composition lists the highest layer first. Parent indices were found in the old
    // order and are mirrored to match: among 5 layers, index 0 becomes 4. A negative index means
    // no parent and stays.
    std::ranges::reverse(layers_);
    for (Layer& layer : layers_) {
      if (layer.parentIndex >= 0) layer.parentIndex = Count(layers_) - 1 - layer.parentIndex;
      layer.duration = std::numeric_limits<float>::max();
    }
    comp.layers = std::move(layers_);
    clip_->compositions.push_back(std::move(comp));
    return clip_;
  }

 private:
  static std::vector<Shared<ui::Sprite>> PicturesOf(const LayerScript& layer) {
    // A single sprite wins over frames when both are given.
    return layer.sprite ? std::vector{layer.sprite} : layer.frames;
  }

  int Add(Layer layer) {
    layers_.push_back(std::move(layer));
    return Count(layers_) - 1;
  }

  // The first layer is the centre, which is the parent of whatever names no other.
  int AddUnder(Layer layer, const std::string& parent) {
    layer.parentIndex = 0;
    // Count(layers_) is the index that Add is about to give this layer, so the pair must be
    // recorded first.
    if (!parent.empty()) parents_.emplace_back(Count(layers_), parent);
    return Add(std::move(layer));
  }

  void AddCopies(const std::string& name, const LayerScript& script) {
    // All copies share one footage item.
    const int footage = AddFootage(name, script);
    for (int copy = 0; copy < std::max({1, script.ring, script.scatter}); ++copy) {
      // Bake reads delay_, so it is set before MakeLayer. With a stagger of 0.1 the sixth copy
      // starts 0.5 s late, before stretching.
      delay_ = script.stagger * static_cast<float>(copy);
      Layer layer = MakeLayer(script, footage, script.at + (script.scatter > 0 ? NextStrewnPlace() : Vec2(0)));
      // The first copy keeps the plain name, which is the one that parents and look-ups find; the
      // next is "name#2".
      layer.name = copy == 0 ? name : fmt::format("{}#{}", name, copy + 1);
      if (script.ring > 0) {
        const float turn = glm::two_pi<float>() * static_cast<float>(copy) / static_cast<float>(script.ring);
        // The turn sits in a nameless layer above the copy, so the copy's own place and movement
        // are turned with it. In a ring of 6 the second copy stands at 60 degrees.
        layer.parentIndex = AddUnder({.rotateZ = Constant(turn)}, script.parent);
        Add(std::move(layer));
      } else {
        AddUnder(std::move(layer), script.parent);
      }
    }
  }

  int AddFootage(const std::string& name, const LayerScript& script) {
    const std::vector<Shared<ui::Sprite>> pictures = PicturesOf(script);
    if (pictures.empty()) return -1;
    // The first frame's size serves for all frames.
    const Vec2 size = script.size == Vec2(0) ? pictures.front()->Size() : script.size;
    // Packs red, green and blue as 0xRRGGBB: (1, 0.2, 0) gives 0xFF3300. Alpha is left out here
    // and goes into the opacity curve.
    const auto byte = [](float channel) { return RoundToInt<std::uint32_t>(Clamp01(channel) * 0xFF); };
    FootageItem footage{.name = name,
                        .frameRate = script.frameRate,
                        .color = byte(script.color.r) << 16 | byte(script.color.g) << 8 | byte(script.color.b),
                        .width = RoundToInt(size.x),
                        .height = RoundToInt(size.y)};
    for (const Shared<ui::Sprite>& sprite : pictures) footage.files.push_back(clip_->sheet->PlaceOf(sprite));
    clip_->footages.push_back(std::move(footage));
    return Count(clip_->footages) - 1;
  }

  Layer MakeLayer(const LayerScript& script, int footage, Vec2 place) {
    Layer layer{.blendingMode = script.add ? BlendingMode::Add : BlendingMode::Normal, .sourceIndex = footage};
    if (footage >= 0) {
      // A pivot of 0.5 on a picture 100 wide gives an anchor of -50.
      layer.anchorX = Constant(-script.pivot.x * static_cast<float>(clip_->footages[footage].width));
      layer.anchorY = Constant(-script.pivot.y * static_cast<float>(clip_->footages[footage].height));
    }
    // The place is added to every key: at 40, a key of 10 gives 50, and no keys give 40.
    layer.positionX = Bake(script.move, 0, {.offset = place.x});
    layer.positionY = Bake(script.move, 0, {.part = 1, .offset = place.y});
    layer.scaleX = Bake(script.scale, 1, {});
    layer.scaleY = Bake(script.scale, 1, {.part = 1});
    layer.rotateZ = Bake(script.rotation, 0, {.factor = glm::radians(1.0F)});
    // A colour alpha of 0.5 and a key of 0.8 give an opacity of 0.4.
    layer.opacity = Bake(script.opacity, 1, {.factor = script.color.a});
    return layer;
  }

  // Spread evenly without looking ordered, and the same in every run.
  Vec2 NextStrewnPlace() {
    const Vec2 kIrrationalSteps(0.7548777F, 0.5698403F);
    constexpr float kUsedShare = 0.85F;
    // Places stay within 42.5% of the size either side of the centre. On 256 by 256 the first is
    // about (55.5, 15.2). The counter runs on across layers, so a second scattered layer does not
    // repeat the first one's places.
    return (glm::fract(kIrrationalSteps * static_cast<float>(++strewn_)) - 0.5F) * script_.size * kUsedShare;
  }

  AnimCurve Bake(const std::vector<anim::Key>& keys, float resting, Baking baking) {
    if (keys.empty()) return Constant(resting * baking.factor + baking.offset);
    AnimCurve curve;
    for (const anim::Key& key : keys) {
      if (key.value.empty()) Fail("the key at {} s has no value", key.time);
      // A key with a single number uses it for both x and y.
      const float value = key.value[std::min(baking.part, Count(key.value) - 1)];
      // Delay is added before stretching: a key at 1 s, delayed by 0.5 with a stretch of 2, lands
      // at 3 s.
      Extend(curve, {(key.time + delay_) * script_.stretch, value * baking.factor + baking.offset}, key.ease);
    }
    lastTime_ = std::max(lastTime_, curve.keys.back().time);
    // A clip is kept for as long as its screen: an eased span grown a key at a time would hold up to twice its keys.
    curve.keys.shrink_to_fit();
    return curve;
  }

  static void Extend(AnimCurve& curve, AnimCurve::Key to, anim::Ease ease) {
    // An ease shapes the span that leads up to its key, so the first key's ease has no effect.
    if (curve.keys.empty()) return curve.keys.push_back(to);
    // A copy, since adding keys may move the vector's storage.
    const AnimCurve::Key from = curve.keys.back();
    if (to.time <= from.time) Fail("the key at {} s must come after the one before it", to.time);
    const auto lineTo = [&](float share) {
      AnimCurve::Key& last = curve.keys.back();
      AnimCurve::Key next{std::lerp(from.time, to.time, share),
                          std::lerp(from.value, to.value, anim::Eased(ease, share))};
      // On a very short span rounding can give two pieces the same time; skipping one avoids
      // dividing by zero below.
      if (next.time <= last.time) return;
      // Equal slopes at both ends, matching the line between them, make the cubic in AnimCurveEval
      // a straight line.
      last.rslope = next.lslope = (next.value - last.value) / (next.time - last.time);
      curve.keys.push_back(next);
    };
    if (ease == anim::Ease::kStep) {
      // Over a span of 2 s the old value holds until 1.998 s.
      lineTo(1 - kStepShare);
    } else if (ease != anim::Ease::kLinear && from.value != to.value) {
      // Adds the inner points only; the final lineTo(1) closes the sixteenth piece.
      for (int piece = 1; piece < kEasePieces; ++piece) lineTo(static_cast<float>(piece) / kEasePieces);
    }
    lineTo(1);
  }

  // A reference, so the script has to outlive the Compiler.
  const ClipScript& script_;
  Shared<SourceClip> clip_ = MakeShared<SourceClip>();
  // The lowest first, until the end.
  std::vector<Layer> layers_;
  // Layer index, in the order before reversal, and the name of its parent.
  std::vector<std::pair<int, std::string>> parents_;
  float delay_ = 0;
  // In stretched seconds, from both segments and keys.
  float lastTime_ = 0;
  int strewn_ = 0;
};

// The packer checks what is authored against the script's fields; whoever loads it gets the clip.
AssetType ClipType() {
  AssetType type = AssetType::WithFields<RecordAsset<ClipScript>>("ae");
  type.info = &typeid(SourceClip);
  type.decode = [](const AssetSource& source) -> Shared<Asset> {
    ClipScript script;
    source.ReadInto(Value::Of(script));
    return Compile(script);
  };
  return type;
}

// Registers during static initialisation; the variable exists only to run the call.
[[maybe_unused]] const bool kIsRegistered = AssetType::Register(ClipType());

}  // namespace

Shared<SourceClip> Compile(const ClipScript& script) { return Compiler(script).Run(); }

}  // namespace AEAuth3
