#include "engine/render/camera_pass.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/base/collections.h"
#include "engine/base/diagnostics.h"
#include "engine/platform/screen.h"
#include "engine/render/display.h"
#include "engine/render/edge_smoothing.h"
#include "engine/render/post_effect.h"
#include "engine/scene/node.h"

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
  }

  bool IsJagged() const { return std::ranges::any_of(items_, &DrawItem::jagged); }

  // The opaque items come first.
  void Draw(const PixelRect& pixels, Part part = Part::kAll) {
    view_.pixels = pixels;
    const auto seeThrough = std::ranges::find_if_not(items_, IsOpaque);
    const auto first = part == Part::kSeeThrough ? seeThrough : items_.begin();
    const auto last = part == Part::kOpaque ? seeThrough : items_.end();
    for (const DrawItem& item : std::ranges::subrange(first, last)) {
      Guarded([&] { item.drawable->Draw(view_, item.part); }, [] { return "drawing"; });
    }
  }

 private:
  View view_;
  Sky sky_;
  std::vector<DrawItem> items_;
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

}  // namespace

void DrawCameraPass(Camera& camera, const RenderOptions& options) {
  const Shared<RenderTexture> target = camera.target ? camera.target : Display::Get().Target();
  const PixelRect pixels = PixelsOf(camera.viewport, *target);
  if (pixels.IsEmpty()) return;

  Pass pass({.camera = &camera,
             .viewMatrix = camera.ViewMatrix(),
             .projection = camera.Projection(),
             .position = camera.GetNode().Position(),
             .cullingMask = camera.CullingMask(),
             .replacement = options.replacement,
             .replacementKeyword = options.replacementKeyword});
  const auto effects = Where(camera.GetNode().GetAll<PostEffect>(), [](const auto& each) { return each->IsEnabled(); });
  const bool clearsDepth = camera.clear != ClearMode::kNothing;
  const bool covers = camera.clear == ClearMode::kColor || camera.clear == ClearMode::kSky;
  const Display& display = Display::Get();
  const bool jagged = clearsDepth && pass.IsJagged();
  const int samples = !camera.target && jagged ? display.Samples() : target->Format().samples;
  // A picture that is drawn over the depth of another target draws straight into it.
  const bool smooths = jagged && samples == 1 && display.SmoothsEdges() && !options.depthOwner;

  if (effects.empty() && samples == target->Format().samples && !smooths) {
    target->BeginDrawing(pixels, options.depthOwner);
    RenderTexture::Clear(covers ? std::optional(camera.background) : std::nullopt, clearsDepth);
    pass.Draw(pixels);
    return;
  }

  // Smoothing blurs the fine detail of see-through things such as the features of faces, which have soft edges of their
  // own. Where they can be drawn straight over the smoothed picture, with its depth, they are.
  if (smooths && covers && effects.empty() && pixels == target->Whole() && target->Format().samples == 1) {
    const Shared<RenderTexture> picture = RenderTexture::Temporary({.size = pixels.size});
    picture->BeginDrawing(picture->Whole());
    RenderTexture::Clear(camera.background, true);
    pass.Draw(picture->Whole(), Pass::Part::kOpaque);
    SmoothEdges(*picture, *target, pixels, Blend::kOpaque);
    target->BeginDrawing(pixels, picture.Get());
    pass.Draw(pixels, Pass::Part::kSeeThrough);
    return;
  }

  // Effects work on what lies below the camera too. Without them it is enough to lay its picture over that.
  const bool startsFromTarget = !covers && !effects.empty();
  Shared<RenderTexture> picture = RenderTexture::Temporary({.size = pixels.size, .samples = samples});
  picture->BeginDrawing(picture->Whole());
  RenderTexture::Clear(covers ? camera.background : Color::Clear(), true);
  if (startsFromTarget) CopyRegion(*target, pixels, *picture, picture->Whole(), Blend::kOpaque);
  pass.Draw(picture->Whole());
  for (const Ref<PostEffect>& effect : effects) {
    const Shared<RenderTexture> next = RenderTexture::Temporary({.size = pixels.size, .depth = false});
    if (Guarded([&] { effect->Apply(*picture, *next); }, [&] { return effect->Describe(); })) picture = next;
  }
  // The edges are smoothed on the way to the target, after the effects, which need the depth of what was drawn.
  const Blend blend = covers || startsFromTarget ? Blend::kOpaque : Blend::kAlpha;
  if (smooths) return SmoothEdges(*picture, *target, pixels, blend);
  CopyRegion(*picture, picture->Whole(), *target, pixels, blend);
}

void DrawOverlayPass() {
  const Vec2 size(platform::Screen::Current().Size());
  RenderTexture& screen = *Display::Get().Target();
  Pass pass({.projection = glm::orthoLH_NO(0.0F, size.x, 0.0F, size.y, -kOverlayDepth, kOverlayDepth)});
  screen.BeginDrawing(screen.Whole());
  pass.Draw(screen.Whole());
}

}  // namespace gfx
