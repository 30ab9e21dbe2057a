#include "engine/render/camera_pass.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/base/collections.h"
#include "engine/base/diagnostics.h"
#include "engine/base/frame_time.h"
#include "engine/platform/screen.h"
#include "engine/render/device_batches.h"
#include "engine/render/display.h"
#include "engine/render/edge_smoothing.h"
#include "engine/render/post_effect.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace gfx {
namespace {

constexpr float kOverlayDepth = 10000;

// Stands in the order of the items, so that it fills only what the opaque ones have left.
class Sky final : public Drawable {
 public:
  void Collect(const View& view, std::vector<DrawItem>& items) override {
    if (view.camera && view.camera->clear == ClearMode::kSky) items.push_back({.drawable = this, .queue = kSkyQueue});
  }
  void Draw(const View& view, int /*part*/) override {
    const Material plain("sky");
    const Program& program = (view.camera->sky ? *view.camera->sky : plain).Use();
    program.Set("uClipToWorld", glm::inverse(view.projection * Mat4(glm::mat3(view.viewMatrix))));
    DrawCover();
  }
};

bool IsOpaque(const DrawItem& item) { return item.queue <= kSkyQueue; }

// A renderer draws with the state of its part's material; of other drawables nothing is known.
std::optional<DrawState> StateOf(const DrawItem& item) {
  auto* renderer = dynamic_cast<Renderer*>(item.drawable);
  if (!renderer) return std::nullopt;
  const std::vector<Shared<Material>>& materials = renderer->SharedMaterials();
  return materials.at(std::min<std::size_t>(item.part, materials.size() - 1))->State();
}

// Whether it may write depth over a pixel whose colour it keeps some of, by blending or by writing no colour.
bool MayKeepColorUnderDepth(const DrawItem& item) {
  const std::optional<DrawState> state = StateOf(item);
  return !state || (state->depthWrite && (state->blend != Blend::kOpaque || !state->colorWrite));
}

// Whether it may put back the far depth where a nearer one lies, by writing depth without testing it.
bool MayUncoverTheSky(const DrawItem& item) {
  const std::optional<DrawState> state = StateOf(item);
  return !state || (state->depthWrite && !state->depthTest);
}

// Whether it tests and writes depth, and writes all of its colour: among such things order shows only where depths
// are equal.
bool DrawsPlainly(const DrawItem& item) {
  const std::optional<DrawState> state = StateOf(item);
  return IsOpaque(item) && state && state->blend == Blend::kOpaque && state->colorWrite && state->depthWrite &&
         state->depthTest;
}

// Whether it gives every pixel of the view a nearer depth than the sky's, and a colour: a renderer that surrounds,
// drawn opaque from both sides, with the eye well within it and all of it between the near and far planes of a plain
// perspective.
bool HidesTheSky(const DrawItem& item, const View& view) {
  auto* renderer = dynamic_cast<Renderer*>(item.drawable);
  const std::optional<DrawState> state = StateOf(item);
  if (!renderer || !renderer->surrounds || !item.bounds || item.bounds->IsEmpty() || !state) return false;
  if (state->blend != Blend::kOpaque || !state->colorWrite || !state->depthWrite || !state->depthTest ||
      state->cull != Cull::kNone) {
    return false;
  }
  // One that looks along -z through the middle of the picture, as Camera::Projection makes it.
  const Mat4& projection = view.projection;
  if (projection[2][3] != -1 || projection[3][3] != 0 || projection[2][0] != 0 || projection[2][1] != 0) return false;
  const float nearest = projection[3][2] / (projection[2][2] - 1);
  const float farthest = projection[3][2] / (projection[2][2] + 1);
  // The ray through a corner of the picture leaves the axis most.
  const Vec2 cornerSlope = 1.0F / Vec2(projection[0][0], projection[1][1]);
  const float cornerCosine = 1 / std::sqrt(1 + glm::dot(cornerSlope, cornerSlope));
  const Vec3 half = item.bounds->Size() / 2.0F;
  const float inner = std::min({half.x, half.y, half.z}) / 2;
  const float offCentre = glm::distance(view.position, item.bounds->Center());
  return (inner - offCentre) * cornerCosine > nearest && offCentre + glm::length(half) < farthest;
}

constexpr int kCorners = 8;
constexpr float kLeastDepth = 1e-4F;
// An outline is at most this part of the height of the picture wide, as the mesh shader has it.
constexpr int kOutlineShare = 220;
// Smoothing looks at the pixels around it up to this far.
constexpr int kSmoothingReach = 6;

PixelRect Grown(const PixelRect& rect, int by, const PixelRect& within) {
  const Vec2Int min = glm::max(rect.min - by, within.min);
  const Vec2Int max = glm::min(rect.min + rect.size + by, within.min + within.size);
  return {min, glm::max(max - min, 0)};
}

// The part of a picture of that size that the items touch, or nothing when that is not known.
std::optional<PixelRect> ExtentOf(std::span<const DrawItem> items, const Mat4& viewProjection, Vec2Int size) {
  Vec2 low(std::numeric_limits<float>::max());
  Vec2 high(std::numeric_limits<float>::lowest());
  for (const DrawItem& item : items) {
    if (!item.bounds) return std::nullopt;
    if (item.bounds->IsEmpty()) continue;
    for (int corner = 0; corner < kCorners; ++corner) {
      const Vec3 point = glm::mix(item.bounds->min, item.bounds->max, Vec3(corner & 1, (corner >> 1) & 1, corner >> 2));
      const Vec4 clip = viewProjection * Vec4(point, 1);
      // Behind the eye, or level with it, a corner can be anywhere on the picture.
      if (clip.w <= kLeastDepth) return std::nullopt;
      low = glm::min(low, Vec2(clip) / clip.w);
      high = glm::max(high, Vec2(clip) / clip.w);
    }
  }
  if (low.x > high.x) return PixelRect{};
  const auto toPixels = [&](Vec2 point) { return (glm::clamp(point, -1.0F, 1.0F) * 0.5F + 0.5F) * Vec2(size); };
  const Vec2Int min(glm::floor(toPixels(low)));
  return PixelRect{min, Vec2Int(glm::ceil(toPixels(high))) - min};
}

// How far beyond its bounds' extent a thing may draw: its outline, and rounding.
int OutlineReach(Vec2Int size) { return size.y / kOutlineShare + 2; }

bool Overlap(const PixelRect& one, const PixelRect& other) {
  return glm::all(glm::lessThan(one.min, other.min + other.size)) &&
         glm::all(glm::lessThan(other.min, one.min + one.size));
}

PixelRect Union(const PixelRect& one, const PixelRect& other) {
  const Vec2Int min = glm::min(one.min, other.min);
  return {min, glm::max(one.min + one.size, other.min + other.size) - min};
}

// The areas, with those that overlap joined into the one that holds both, until none does.
std::vector<PixelRect> Joined(std::vector<PixelRect> areas) {
  for (std::size_t index = 0; index < areas.size();) {
    const auto other = std::find_if(areas.begin() + static_cast<std::ptrdiff_t>(index) + 1, areas.end(),
                                    [&](const PixelRect& each) { return Overlap(each, areas[index]); });
    if (other == areas.end()) {
      ++index;
      continue;
    }
    areas[index] = Union(areas[index], *other);
    areas.erase(other);
    // What it has grown to may meet one before it.
    index = 0;
  }
  return areas;
}

class Pass {
 public:
  enum class Part { kAll, kOpaque, kSeeThrough };

  explicit Pass(View view) : view_(std::move(view)) {
    view_.viewProjection = view_.projection * view_.viewMatrix;
    for (Drawable* drawable : Display::Get().Drawables()) drawable->Collect(view_, items_);
    sky_.Collect(view_, items_);
    SortBy(items_, [](const DrawItem& item) {
      const bool opaque = IsOpaque(item);
      return std::tuple(!opaque, opaque ? 0 : item.sortingOrder, item.queue, opaque ? item.distance : -item.distance);
    });
    // A sky that a shell about the eye hides would fail the depth test at every pixel, which in software costs
    // nearly as much as a pass.
    const auto sky = std::ranges::find(items_, &sky_, &DrawItem::drawable);
    const auto shell =
        std::find_if(items_.begin(), sky, [&](const DrawItem& item) { return HidesTheSky(item, view_); });
    if (shell != sky && sky != items_.end() && std::none_of(std::next(shell), sky, MayUncoverTheSky)) items_.erase(sky);
  }

  bool IsEmpty() const { return items_.empty(); }

  // The part of a picture of that size that the items touch, or nothing when that is not known.
  std::optional<PixelRect> Extent(Vec2Int size) const { return ExtentOf(items_, view_.viewProjection, size); }
  bool IsJagged() const { return std::ranges::any_of(items_, &DrawItem::jagged); }
  // Whether the items and the sky give every pixel a colour that does not depend on what was there: the sky, or a shell
  // that hides it, fills all that the opaque items before it leave at the far depth, and none of those writes depth
  // where it keeps some of the colour below. A clear of the colour is then wasted, which in software costs as much as a
  // pass.
  bool FillsEveryPixel() const {
    const Camera* camera = view_.camera;
    if (!camera || camera->clear != ClearMode::kSky || view_.replacement) return false;
    const DrawState sky = camera->sky ? camera->sky->State() : Material("sky").State();
    if (sky.blend != Blend::kOpaque || !sky.colorWrite) return false;
    for (const DrawItem& item : items_) {
      if (item.drawable == &sky_ || HidesTheSky(item, view_)) return true;
      if (MayKeepColorUnderDepth(item)) return false;
    }
    return false;
  }
  // What the items show, in their order; nothing when one of them cannot tell.
  std::optional<std::size_t> Look(LookHash hash) const {
    for (const DrawItem& item : items_) {
      const std::optional<std::size_t> look = item.drawable->Look(item.part);
      if (!look) return std::nullopt;
      hash.Add(item.drawable).Add(item.part).Add(item.queue).Add(item.sortingOrder).Add(*look);
    }
    return hash.Value();
  }

  // Moves the still opaque items that come first, before the others among which order shows only where depths are
  // equal, and tells how many they are, with their looks and what the view adds to them.
  std::pair<std::size_t, std::size_t> PutStillFirst(LookHash hash) {
    unmoved_ = items_;
    const auto run = std::ranges::find_if_not(items_, DrawsPlainly);
    std::vector<DrawItem> still;
    std::vector<DrawItem> moving;
    for (const DrawItem& item : std::ranges::subrange(items_.begin(), run)) {
      const std::optional<std::size_t> look = item.drawable->StillLook(item.part);
      (look ? still : moving).push_back(item);
      if (look) hash.Add(item.drawable).Add(item.part).Add(item.queue).Add(*look);
    }
    std::ranges::copy(moving, std::ranges::copy(still, items_.begin()).out);
    const std::size_t count = still.size();
    return {count, hash.Value()};
  }

  // Puts them back in the order that is quickest to draw, near to far.
  void PutStillBack() {
    if (unmoved_.size() == items_.size()) items_ = std::move(unmoved_);
    unmoved_.clear();
  }

  // Where each of the items from the one at `from` on may draw on a picture of that size, outlines included, with those
  // that overlap joined; nothing when one of them cannot tell.
  std::optional<std::vector<PixelRect>> Extents(Vec2Int size, std::size_t from) const {
    std::vector<PixelRect> extents;
    const PixelRect whole{{}, size};
    for (const DrawItem& item : Range(Part::kAll, from)) {
      const std::optional<PixelRect> extent = ExtentOf(std::span(&item, 1), view_.viewProjection, size);
      if (!extent) return std::nullopt;
      if (!extent->IsEmpty()) extents.push_back(Grown(*extent, OutlineReach(size), whole));
    }
    return Joined(std::move(extents));
  }

  // The opaque items come first. Of the part, only those from the one at `from` on and before the one at `to` are
  // drawn.
  void Draw(const PixelRect& pixels, Part part = Part::kAll, std::size_t from = 0, std::size_t to = SIZE_MAX) {
    view_.pixels = pixels;
    for (const DrawItem& item : Range(part, from, to)) {
      view_.bounds = item.bounds;
      Guarded([&] { item.drawable->Draw(view_, item.part); }, [] { return "drawing"; });
    }
  }

 private:
  std::span<const DrawItem> Range(Part part, std::size_t from = 0, std::size_t to = SIZE_MAX) const {
    const auto seeThrough = static_cast<std::size_t>(std::ranges::find_if_not(items_, IsOpaque) - items_.begin());
    const std::size_t first = std::max(part == Part::kSeeThrough ? seeThrough : 0, from);
    const std::size_t last = std::min({part == Part::kOpaque ? seeThrough : items_.size(), to, items_.size()});
    return std::span(items_).subspan(std::min(first, last), last - std::min(first, last));
  }

  View view_;
  Sky sky_;
  std::vector<DrawItem> items_;
  std::vector<DrawItem> unmoved_;
};

PixelRect PixelsOf(const Rect& viewport, const RenderTexture& target) {
  const auto toPixels = [&](Vec2 point) {
    return Vec2Int(glm::round(glm::clamp(point, 0.0F, 1.0F) * Vec2(target.Size())));
  };
  return {toPixels(viewport.Min()), toPixels(viewport.Max()) - toPixels(viewport.Min())};
}

void CopyRegion(RenderTexture& source, const PixelRect& from, RenderTexture& destination, const PixelRect& to,
                Blend blend) {
  const bool isWhole = from == source.Whole() && to == destination.Whole() && from == to;
  if (isWhole && blend == Blend::kOpaque && destination.Format().samples == 1) return source.CopyTo(destination);
  Material copy("copy");
  copy.blend = blend;
  copy.SetVector("_Region", Vec4(from.min, from.size) / Vec4(source.Size(), source.Size()));
  destination.BeginDrawing(to);
  copy.Use({}, &source);
  DrawCover();
}

// How a camera draws, worked out from its settings and what it sees.
struct Plan {
  enum class Way {
    // Its picture would be the one below it.
    kNothing,
    kStraight,
    // The opaque things go through a picture of their own, which is smoothed onto the target; the rest follows.
    kSmoothedUnder,
    // All of it goes through a picture of its own, which is then laid over the target.
    kPicture,
  };

  // The picture can be drawn before anything else in the frame, since it does not start from what lies below it.
  bool StandsAlone() const { return way == Way::kPicture && !startsFromTarget; }
  // Its background or picture replaces every pixel of the target, in each of the ways.
  bool CoversTarget() const { return way != Way::kNothing && covers && pixels == target->Whole(); }

  Way way = Way::kNothing;
  Camera* camera = nullptr;
  Shared<RenderTexture> target;
  RenderTexture* depthOwner = nullptr;
  PixelRect pixels;
  // Pass holds the items of its sky, so it stays in one place.
  std::unique_ptr<Pass> pass;
  std::vector<Ref<PostEffect>> effects;
  bool clearsDepth = false;
  bool covers = false;
  bool smooths = false;
  bool startsFromTarget = false;
  // Its still opaque items that come first may be drawn once and kept: see StillOf.
  bool keepsStill = false;
  int samples = 1;
  // What a covering camera clears to.
  Color background;
  // For a smoothed picture: the part of it whose smoothing shows, and the larger part that smoothing reads. Elsewhere
  // it stays clear, which leaves what lies below as it is, or the background of a camera that covers it: smoothing
  // leaves a plain area as it is.
  std::optional<PixelRect> smoothed;
  std::optional<PixelRect> read;
  // What the last effect gave to be added as the picture is smoothed onto the target, in place of adding it itself.
  Shared<Texture> glow;
};

// What a camera that covers its target clears it to; nothing when what it draws fills every pixel.
std::optional<Color> BackgroundOf(const Plan& plan) {
  if (plan.pass->FillsEveryPixel()) return std::nullopt;
  return plan.background;
}

Plan PlanOf(Camera& camera, const RenderOptions& options) {
  Plan plan;
  plan.camera = &camera;
  plan.target = camera.target ? camera.target : Display::Get().Target();
  plan.depthOwner = options.depthOwner;
  plan.pixels = PixelsOf(camera.viewport, *plan.target);
  if (plan.pixels.IsEmpty()) return plan;

  plan.pass = std::make_unique<Pass>(View{.camera = &camera,
                                          .viewMatrix = camera.ViewMatrix(),
                                          .projection = camera.Projection(),
                                          .position = camera.GetNode().Position(),
                                          .cullingMask = camera.CullingMask(),
                                          .replacement = options.replacement,
                                          .replacementKeyword = options.replacementKeyword});
  plan.effects = Where(camera.GetNode().GetAll<PostEffect>(), [](const auto& each) { return each->IsEnabled(); });
  plan.clearsDepth = camera.clear != ClearMode::kNothing;
  plan.covers = camera.clear == ClearMode::kColor || camera.clear == ClearMode::kSky;
  plan.background = camera.background;
  const Display& display = Display::Get();
  const bool jagged = plan.clearsDepth && plan.pass->IsJagged();
  plan.samples = !camera.target && jagged ? display.Samples() : plan.target->Format().samples;
  // A picture that is drawn over the depth of another target draws straight into it.
  plan.smooths = jagged && plan.samples == 1 && display.SmoothsEdges() && !options.depthOwner;
  // Effects work on what lies below the camera too. Without them it is enough to lay its picture over that.
  plan.startsFromTarget = !plan.covers && !plan.effects.empty();

  // Such a camera would copy what lies below it, hand it through its effects unchanged, and put it back.
  const bool changesNothing =
      plan.startsFromTarget && plan.pass->IsEmpty() &&
      std::ranges::all_of(plan.effects, [](const auto& each) { return each->LeavesUnchanged(); });
  if (changesNothing) {
    plan.way = Plan::Way::kNothing;
  } else if (plan.effects.empty() && plan.samples == plan.target->Format().samples && !plan.smooths) {
    plan.way = Plan::Way::kStraight;
  } else if (plan.smooths && plan.covers && plan.effects.empty() && plan.pixels == plan.target->Whole() &&
             plan.target->Format().samples == 1) {
    // Smoothing blurs the fine detail of see-through things such as the features of faces, which have soft edges of
    // their own. Where they can be drawn straight over the smoothed picture, with its depth, they are.
    plan.way = Plan::Way::kSmoothedUnder;
  } else {
    plan.way = Plan::Way::kPicture;
  }
  // Drawn straight, a camera that does not cover leaves what lies below it, which may show between its still items.
  plan.keepsStill = !options.depthOwner && !options.replacement && !plan.startsFromTarget &&
                    (plan.way != Plan::Way::kStraight || plan.covers);
  // A sky fills what the items leave, so only a plain background stays plain around them. Of the cameras that cover,
  // only those with pictures of their own are bounded: those of the screen see the whole of it as a rule.
  const bool bounded =
      plan.smooths && plan.effects.empty() && (!plan.covers || (camera.target && camera.clear != ClearMode::kSky));
  if (const std::optional<PixelRect> touched = bounded ? plan.pass->Extent(plan.pixels.size) : std::nullopt) {
    const PixelRect whole{{}, plan.pixels.size};
    plan.smoothed = Grown(*touched, OutlineReach(plan.pixels.size), whole);
    plan.read = Grown(*plan.smoothed, kSmoothingReach, whole);
    if (plan.smoothed == whole) plan.smoothed = plan.read = std::nullopt;
  }
  return plan;
}

// What a camera keeps of its still opaque items: their look in the view when it last drew them, in which frame, a
// picture of them alone, and for a camera that draws a picture of its own, that picture, which holds them with the
// rest of its items drawn over them in the areas `over`.
struct KeptStill {
  static constexpr int kIdleFrames = kFramesUntilIdleTargetsGo;

  struct Entry {
    Ref<Camera> camera;
    std::optional<std::size_t> look;
    std::int64_t frame = 0;
    Shared<RenderTexture> still;
    Shared<RenderTexture> drawn;
    std::vector<PixelRect> over;
    // The still picture with its edges smoothed, for a camera that smooths its kept picture whole: made at the first
    // frame that smooths ahead.
    Shared<RenderTexture> smoothed;
  };
  std::vector<Entry> entries;
};

// Everything that the still items' pixels depend on besides themselves: the view, the area of a target of that format
// and what it is cleared to.
LookHash StillViewLook(const Plan& plan, const TargetFormat& format, Vec2Int at, std::optional<Color> color) {
  LookHash hash;
  const Mat4 view = plan.camera->ViewMatrix();
  const Mat4 projection = plan.camera->Projection();
  hash.Add(std::span(&view[0][0], 16)).Add(std::span(&projection[0][0], 16));
  hash.Add(at.x).Add(at.y).Add(format.size.x).Add(format.size.y).Add(format.samples).Add(Display::Get().Samples());
  hash.Add(color.has_value());
  if (color) hash.Add(std::span(&color->r, 4));
  if (plan.read) hash.Add(plan.read->min.x).Add(plan.read->min.y).Add(plan.read->size.x).Add(plan.read->size.y);
  return hash;
}

// A camera that keeps its still items in this frame: its entry, how many they are, and whether they look as they did
// when it last drew them. They then come first among its items.
struct Still {
  KeptStill::Entry& entry;
  std::size_t count;
  bool again;
  // Where the rest draws.
  std::vector<PixelRect> over;
};

// The still opaque items that come first are drawn once more into a picture of their own when they look in a frame as
// they did when the camera last drew them; that picture then stands for them and the clear before them while they
// still do. In software each of their pixels costs far more than copying it.
std::optional<Still> StillOf(const Plan& plan, const TargetFormat& format, Vec2Int at, std::optional<Color> color) {
  // Between pictures of several samples, the software device copies only one sample of each pixel.
  if (!plan.keepsStill || !format.depth || format.samples > 1) return std::nullopt;
  auto& entries = World::System<KeptStill>().entries;
  const std::int64_t frame = FrameTime::Frame();
  const auto same = [&](const KeptStill::Entry& entry) { return entry.camera.Get() == plan.camera; };
  const auto [count, look] = plan.pass->PutStillFirst(StillViewLook(plan, format, at, color));
  std::optional<std::vector<PixelRect>> over = count > 0 ? plan.pass->Extents(format.size, count) : std::nullopt;
  // Putting the still items back on most of the picture in every frame costs the calling thread more than the device
  // spends on them: a copy of the whole of 1280 by 720 pixels takes it about 1 ms.
  if (!over || 2 * AreaOf(*over) > PixelRect{{}, format.size}.Area()) {
    std::erase_if(entries, same);
    plan.pass->PutStillBack();
    return std::nullopt;
  }
  auto* entry = FindWhere(entries, same);
  if (!entry) entry = &entries.emplace_back(KeptStill::Entry{.camera = Ref(plan.camera)});
  const bool again = std::exchange(entry->look, look) == look;
  entry->frame = frame;
  if (!again) *entry = {.camera = entry->camera, .look = look, .frame = frame};
  return Still{*entry, count, again, std::move(*over)};
}

// After the target has begun drawing on the area and been given the scissor: clears it as given and draws the still
// items, keeping them when they look as they did.
void ClearAndDrawStill(const Plan& plan, RenderTexture& target, const PixelRect& area, std::optional<Color> color,
                       bool depth, const std::optional<Still>& still) {
  RenderTexture::Clear(color, depth);
  if (!still) return;
  plan.pass->Draw(area, Pass::Part::kOpaque, 0, still->count);
  if (!still->again) return;
  still->entry.still = MakeShared<RenderTexture>(TargetFormat{.size = area.size, .samples = target.Format().samples});
  target.CopyDrawnTo(area, *still->entry.still, {});
}

Shared<RenderTexture> ApplyEffects(Plan& plan, Shared<RenderTexture> picture) {
  plan.glow = nullptr;
  for (const Ref<PostEffect>& effect : plan.effects) {
    const Shared<RenderTexture> next = RenderTexture::Temporary({.size = plan.pixels.size, .depth = false});
    // The smoothing on the way to the target may add the last one's glow.
    const bool last = effect == plan.effects.back() && plan.smooths;
    Shared<Texture> glow;
    const bool applied = Guarded(
        [&] {
          if (last) {
            glow = effect->ApplyOrGlow(*picture, *next);
          } else {
            effect->Apply(*picture, *next);
          }
        },
        [&] { return effect->Describe(); });
    if (!applied) continue;
    if (glow) {
      plan.glow = std::move(glow);
    } else {
      picture = next;
    }
  }
  return picture;
}

// Draws all of its items over the area of the target, as a camera that does not draw a picture of its own.
void DrawStraight(const Plan& plan) {
  plan.target->BeginDrawing(plan.pixels, plan.depthOwner);
  const std::optional<Color> color = plan.covers ? BackgroundOf(plan) : std::nullopt;
  const TargetFormat format{
      .size = plan.pixels.size, .depth = plan.target->Format().depth, .samples = plan.target->Format().samples};
  const std::optional<Still> still = StillOf(plan, format, plan.pixels.min, color);
  if (still && still->entry.still) {
    still->entry.still->CopyDrawnTo(still->entry.still->Whole(), *plan.target, plan.pixels.min);
  } else {
    ClearAndDrawStill(plan, *plan.target, plan.pixels, color, plan.clearsDepth, still);
  }
  plan.pass->Draw(plan.pixels, Pass::Part::kAll, still ? still->count : 0);
}

// A picture drawn by DrawOnPicture. When it was smoothed onto the target ahead of the items that are not still, those
// are the parts of it that are left to smooth.
struct Drawn {
  Shared<RenderTexture> picture;
  std::optional<std::vector<PixelRect>> unsmoothed;
};

// Draws the part of its items on a picture of the plan's size, first cleared as given. A camera that keeps its still
// items keeps this picture too, and puts back the still items where the others drew on it in the frame before. When
// asked to, a kept picture that is smoothed whole is smoothed onto the target ahead, wherever what it holds then is
// what it will hold: this thread copies that while the device's filling threads fill what the rest drew.
Drawn DrawOnPicture(const Plan& plan, std::optional<Color> color, Pass::Part part, bool smoothAhead = false) {
  const TargetFormat format{.size = plan.pixels.size, .samples = plan.samples};
  const PixelRect whole{{}, format.size};
  const std::optional<Still> still = StillOf(plan, format, {}, color);
  const bool kept = still && still->entry.drawn;
  Drawn drawn{.picture = kept                    ? still->entry.drawn
                         : still && still->again ? MakeShared<RenderTexture>(format)
                                                 : RenderTexture::Temporary(format)};
  RenderTexture& picture = *drawn.picture;
  picture.BeginDrawing(whole);
  if (kept) {
    for (const PixelRect& area : still->entry.over) {
      still->entry.still->CopyDrawnTo(area, picture, area.min);
    }
  }
  if (plan.read) SetScissor(*plan.read);
  if (!kept) ClearAndDrawStill(plan, picture, whole, color, true, still);
  plan.pass->Draw(whole, part, still ? still->count : 0);
  if (kept && smoothAhead && plan.smooths && !plan.read) {
    // Only the rest changes the picture in this frame, and smoothing reads only so far around a pixel. Away from where
    // the rest draws, the picture holds the still things alone, so its smoothing there is that of the still picture,
    // which is smoothed once and copied: in software a copy costs far less than a pass. This thread copies it while
    // the device's filling threads fill what the rest drew.
    HandOver();
    drawn.unsmoothed =
        Joined(Select(still->over, [&](const PixelRect& area) { return Grown(area, kSmoothingReach, whole); }));
    KeptStill::Entry& entry = still->entry;
    if (!entry.smoothed) {
      entry.smoothed = MakeShared<RenderTexture>(TargetFormat{.size = format.size, .depth = false});
      SmoothEdges(*entry.still, *entry.smoothed, whole, Blend::kOpaque);
    }
    for (const PixelRect& area : Outside(*drawn.unsmoothed, whole)) {
      entry.smoothed->CopyDrawnTo(area, *plan.target, plan.pixels.min + area.min);
    }
  }
  if (still && still->again) {
    still->entry.drawn = drawn.picture;
    // The see-through items that are drawn over it elsewhere may write its depth there.
    still->entry.over = still->over;
  }
  return drawn;
}

Shared<RenderTexture> DrawPicture(Plan& plan) {
  const std::optional<Color> color = plan.covers ? BackgroundOf(plan) : std::optional(Color::Clear());
  if (!plan.startsFromTarget) return ApplyEffects(plan, DrawOnPicture(plan, color, Pass::Part::kAll).picture);
  Shared<RenderTexture> picture = RenderTexture::Temporary({.size = plan.pixels.size, .samples = plan.samples});
  picture->BeginDrawing(picture->Whole());
  if (plan.read) SetScissor(*plan.read);
  // What lies below covers the whole picture, so only its depth is cleared.
  RenderTexture::Clear(std::nullopt, true);
  CopyRegion(*plan.target, plan.pixels, *picture, picture->Whole(), Blend::kOpaque);
  plan.pass->Draw(picture->Whole());
  return ApplyEffects(plan, std::move(picture));
}

// The pictures of cameras that draw them at a lower rate, with what they showed, when they were drawn, and the parts
// of them that were drawn and are smoothed, which move with what they see.
struct KeptPictures {
  struct Entry {
    Ref<Camera> camera;
    std::size_t look;
    std::int64_t frame;
    Shared<RenderTexture> picture;
    std::optional<PixelRect> smoothed;
    std::optional<PixelRect> read;
  };
  std::vector<Entry> entries;
};

// Effects may change their work in any frame, so a camera with them has no look.
std::optional<std::size_t> LookOf(const Camera& camera, const Plan& plan) {
  if (!plan.effects.empty()) return std::nullopt;
  LookHash hash;
  const Mat4 view = camera.ViewMatrix();
  const Mat4 projection = camera.Projection();
  hash.Add(std::span(&view[0][0], 16)).Add(std::span(&projection[0][0], 16)).Add(std::span(&plan.background.r, 4));
  hash.Add(plan.samples).Add(plan.covers).Add(plan.smooths);
  hash.Add(plan.pixels.min.x).Add(plan.pixels.min.y).Add(plan.pixels.size.x).Add(plan.pixels.size.y);
  return plan.pass->Look(hash);
}

// Drawn anew, or the last one while it may stand for this frame, which is then laid over as it was drawn.
Shared<RenderTexture> PictureOf(Camera& camera, Plan& plan) {
  if (camera.framesPerPicture <= 1) return DrawPicture(plan);
  auto& entries = World::System<KeptPictures>().entries;
  std::erase_if(entries, [](const KeptPictures::Entry& entry) { return !entry.camera; });
  auto* kept = FindWhere(entries, [&](const KeptPictures::Entry& entry) { return entry.camera.Get() == &camera; });
  const std::optional<std::size_t> look = LookOf(camera, plan);
  const std::int64_t frame = FrameTime::Frame();
  if (kept && look && kept->look == *look && frame - kept->frame < camera.framesPerPicture &&
      kept->picture->Size() == plan.pixels.size) {
    plan.smoothed = kept->smoothed;
    plan.read = kept->read;
    return kept->picture;
  }
  Shared<RenderTexture> picture = DrawPicture(plan);
  if (!look) {
    if (kept) std::erase_if(entries, [&](const KeptPictures::Entry& entry) { return entry.camera.Get() == &camera; });
  } else if (kept) {
    *kept = {kept->camera, *look, frame, picture, plan.smoothed, plan.read};
  } else {
    entries.push_back({Ref(&camera), *look, frame, picture, plan.smoothed, plan.read});
  }
  return picture;
}

// Around the part that is smoothed, a covering camera's picture is its background.
void CoverAround(const Plan& plan) {
  if (!plan.covers || !plan.smoothed) return;
  plan.target->BeginDrawing(plan.pixels);
  RenderTexture::Clear(plan.background, false);
}

void LayOver(RenderTexture& picture, const Plan& plan) {
  const Blend blend = plan.covers || plan.startsFromTarget ? Blend::kOpaque : Blend::kAlpha;
  // The edges are smoothed on the way to the target, after the effects, which need the depth of what was drawn.
  if (plan.smooths) {
    CoverAround(plan);
    return SmoothEdges(picture, *plan.target, plan.pixels, blend, plan.smoothed, plan.glow);
  }
  CopyRegion(picture, picture.Whole(), *plan.target, plan.pixels, blend);
}

void Carry(Plan& plan) {
  switch (plan.way) {
    case Plan::Way::kNothing:
      return;
    case Plan::Way::kStraight:
      return DrawStraight(plan);
    case Plan::Way::kSmoothedUnder: {
      const auto [picture, unsmoothed] = DrawOnPicture(plan, BackgroundOf(plan), Pass::Part::kOpaque, true);
      CoverAround(plan);
      if (unsmoothed) {
        SmoothEdges(*picture, *plan.target, plan.pixels, Blend::kOpaque, *unsmoothed);
      } else {
        SmoothEdges(*picture, *plan.target, plan.pixels, Blend::kOpaque, plan.smoothed);
      }
      plan.target->BeginDrawing(plan.pixels, picture.Get());
      if (plan.read) SetScissor({plan.pixels.min + plan.read->min, plan.read->size});
      return plan.pass->Draw(plan.pixels, Pass::Part::kSeeThrough);
    }
    case Plan::Way::kPicture:
      return LayOver(*DrawPicture(plan), plan);
  }
}

// The plans of the screen's cameras in this frame, with the pictures that were drawn ahead.
struct Ahead {
  struct Entry {
    const Camera* camera;
    Plan plan;
    Shared<RenderTexture> picture;
  };
  std::vector<Entry> entries;
};

}  // namespace

void DrawCameraPass(Camera& camera, const RenderOptions& options) {
  const bool plain = !options.depthOwner && !options.replacement;
  auto& ahead = World::System<Ahead>().entries;
  if (auto* entry = plain ? FindWhere(ahead, [&](const auto& each) { return each.camera == &camera; }) : nullptr) {
    // Taken out first: it is drawn once.
    Ahead::Entry taken = std::move(*entry);
    std::erase_if(ahead, [&](const auto& each) { return each.camera == &camera; });
    if (taken.picture) return LayOver(*taken.picture, taken.plan);
    return Carry(taken.plan);
  }
  Plan plan = PlanOf(camera, options);
  Carry(plan);
}

ScreenCameras DrawPicturesAhead(std::span<const Ref<Camera>> cameras) {
  std::vector<std::optional<Plan>> plans(cameras.size());
  for (std::size_t index = 0; index < cameras.size(); ++index) {
    if (Camera* camera = cameras[index].Get()) {
      Guarded([&] { plans[index] = PlanOf(*camera, {}); }, [&] { return camera->Describe(); });
    }
  }
  // The screen's depth below the one at `index` reaches nothing after it when that one clears it, as one that draws
  // straight and covers does, or when the first of the rest that draws straight onto the screen clears it before that.
  // The others draw with pictures of their own, and the overlay pass with what the last of them left.
  const auto depthGoesNoFurther = [&](std::size_t index) {
    if (plans[index]->way == Plan::Way::kStraight) return true;
    for (std::size_t later = index + 1; later < plans.size(); ++later) {
      if (!cameras[later]) continue;
      if (!plans[later]) return false;
      if (plans[later]->way == Plan::Way::kStraight) return plans[later]->clearsDepth;
    }
    return false;
  };
  ScreenCameras screen;
  for (std::size_t index = plans.size(); index-- > 0;) {
    if (plans[index] && plans[index]->CoversTarget() && depthGoesNoFurther(index)) {
      screen = {index, true};
      break;
    }
  }
  auto& ahead = World::System<Ahead>().entries;
  for (std::size_t index = screen.first; index < plans.size(); ++index) {
    if (!plans[index]) continue;
    Camera& camera = *cameras[index];
    Plan& plan = *plans[index];
    Shared<RenderTexture> picture;
    const bool drawn = Guarded([&] { picture = plan.StandsAlone() ? PictureOf(camera, plan) : nullptr; },
                               [&] { return camera.Describe(); });
    if (index == screen.first) screen.covered = plan.CoversTarget();
    if (!drawn) continue;
    ahead.push_back({&camera, std::move(plan), std::move(picture)});
  }
  return screen;
}

void ForgetPicturesAhead() {
  World::System<Ahead>().entries.clear();
  const std::int64_t frame = FrameTime::Frame();
  std::erase_if(World::System<KeptStill>().entries, [&](const KeptStill::Entry& entry) {
    return !entry.camera || frame - entry.frame > KeptStill::kIdleFrames;
  });
}

void DrawOverlayPass() {
  const Vec2 size(platform::Screen::Current().Size());
  RenderTexture& screen = *Display::Get().Target();
  Pass pass({.projection = glm::orthoLH_NO(0.0F, size.x, 0.0F, size.y, -kOverlayDepth, kOverlayDepth)});
  if (pass.IsEmpty()) return;
  screen.BeginDrawing(screen.Whole());
  pass.Draw(screen.Whole());
}

}  // namespace gfx
