#include "engine/ui/web/page_layer.h"

#include <numbers>

#include <utf8.h>

#include "engine/render/texture.h"
#include "engine/scene/world.h"

namespace ui {
namespace {

// Larger letters than this many pixels are magnified rather than rasterised, as in labels.
constexpr float kLargestRaster = 256;
constexpr int kCornerSteps = 6;
// Of a line through or under text, as a share of its size.
constexpr float kStrokeShare = 0.07F;
constexpr float kUnderlineDepth = 0.12F;
constexpr float kLineThroughHeight = 0.3F;

// In the node's space: x to the right, y up from the top of the page.
Rect Placed(const PageBox& box) {
  return {static_cast<float>(box.x), static_cast<float>(-box.Bottom()), static_cast<float>(box.width),
          static_cast<float>(box.height)};
}

void AddRounded(Mesh& mesh, const Rect& rect, float radius, Vec2 uv, Color color) {
  radius = std::min({radius, rect.width / 2, rect.height / 2});
  const Rect flat{uv.x, uv.y, 0, 0};
  if (radius < 1) {
    mesh.AddQuad(rect, flat, color);
    return;
  }
  // A cross of three quads, and a fan in each corner.
  mesh.AddQuad({rect.x + radius, rect.y, rect.width - 2 * radius, rect.height}, flat, color);
  mesh.AddQuad({rect.x, rect.y + radius, radius, rect.height - 2 * radius}, flat, color);
  mesh.AddQuad({rect.x + rect.width - radius, rect.y + radius, radius, rect.height - 2 * radius}, flat, color);
  const Vec2 min = rect.Min() + radius;
  const Vec2 max = rect.Max() - radius;
  const std::array<Vec2, 4> centres{Vec2{max.x, max.y}, Vec2{min.x, max.y}, Vec2{min.x, min.y}, Vec2{max.x, min.y}};
  for (int corner = 0; corner < 4; ++corner) {
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    mesh.vertices.push_back({{centres.at(corner), 0}, uv, color});
    for (int step = 0; step <= kCornerSteps; ++step) {
      const float angle =
          std::numbers::pi_v<float> / 2 * (static_cast<float>(corner) + static_cast<float>(step) / kCornerSteps);
      const Vec2 at = centres.at(corner) + radius * Vec2(std::cos(angle), std::sin(angle));
      mesh.vertices.push_back({{at, 0}, uv, color});
    }
    for (std::uint32_t step = 0; step < kCornerSteps; ++step)
      mesh.AddTriangle(first, first + step + 2, first + step + 1);
  }
}

}  // namespace

PageLetters::PageLetters() : font(atlas, World::System<Font>()) {}

void PageLayer::SetPaints(PagePaints paints, std::shared_ptr<PageLetters> letters, std::optional<PageBox> shown) {
  paints_ = std::move(paints);
  if (letters) letters_ = std::move(letters);
  shown_ = shown;
  MarkDirty();
}

void PageLayer::BuildMesh(Mesh& mesh) {
  if (paints_.empty()) return;
  if (!letters_) letters_ = std::make_shared<PageLetters>();
  const bool isPicture = paints_.front().kind == PagePaint::Kind::kPicture;
  mesh.texture = isPicture ? paints_.front().picture : letters_->atlas.GetTexture();
  whiteUv_ = letters_->atlas.WhiteUv();
  for (const PagePaint& paint : paints_) {
    switch (paint.kind) {
      case PagePaint::Kind::kFill:
        AddFill(mesh, paint);
        break;
      case PagePaint::Kind::kText:
        AddText(mesh, paint);
        break;
      case PagePaint::Kind::kPicture:
        AddPicture(mesh, paint);
        break;
    }
  }
}

void PageLayer::AddFill(Mesh& mesh, const PagePaint& paint) const {
  const PageBox shown = paint.box.Within(paint.clip);
  if (shown.IsEmpty()) return;
  // A clipped box loses its round corners rather than show them in the wrong place.
  const float radius = shown == paint.box ? static_cast<float>(paint.radius) : 0;
  AddRounded(mesh, Placed(shown), radius, whiteUv_, paint.color);
}

void PageLayer::AddText(Mesh& mesh, const PagePaint& paint) const {
  const PageBox visible = shown_ ? paint.clip.Within(*shown_) : paint.clip;
  if (paint.box.Within(visible).IsEmpty()) return;
  const PageFontStyle& style = paint.font;
  Font& font = letters_->font;
  const float scale = std::min(PixelsPerUnit(), kLargestRaster / style.size);
  Vec2 pen(static_cast<float>(paint.box.x), -static_cast<float>(paint.box.y + style.baseline));
  const auto left = static_cast<float>(visible.x);
  const auto right = static_cast<float>(visible.Right());
  auto at = paint.text.begin();
  try {
    // Letters are made only where they show: those before the view are passed, and those after it are not reached.
    while (at != paint.text.end() && pen.x < right) {
      const char32_t code = utf8::next(at, paint.text.end());
      const float advance = font.Advance(code, style.bold) * style.size;
      // A letter's ink may reach a little past its advance, as italics do.
      if (pen.x + advance + style.size >= left) {
        const Glyph& glyph = font.Rasterise(code, {style.size * scale, 0, style.bold, style.italic});
        if (glyph.pixels.width > 0) {
          const Vec2 snapped = glm::floor(pen * scale + 0.5F);
          mesh.AddQuad(Rect::Between((snapped + glyph.pixels.Min()) / scale, (snapped + glyph.pixels.Max()) / scale),
                       glyph.uv, paint.color);
        }
      }
      pen.x += advance;
    }
  } catch (const utf8::exception&) {
  }
  const float stroke = std::max(1.0F, std::round(style.size * kStrokeShare));
  const float width = std::min(pen.x, right) - static_cast<float>(paint.box.x);
  const Rect flat{whiteUv_.x, whiteUv_.y, 0, 0};
  const float baseline = -static_cast<float>(paint.box.y + style.baseline);
  if (style.underline) {
    mesh.AddQuad({static_cast<float>(paint.box.x), baseline - style.size * kUnderlineDepth, width, stroke}, flat,
                 paint.color);
  }
  if (style.lineThrough) {
    mesh.AddQuad({static_cast<float>(paint.box.x), baseline + style.size * kLineThroughHeight, width, stroke}, flat,
                 paint.color);
  }
}

void PageLayer::AddPicture(Mesh& mesh, const PagePaint& paint) const {
  const PageBox shown = paint.box.Within(paint.clip);
  if (shown.IsEmpty() || paint.box.IsEmpty()) return;
  // Texture rows run from the bottom up, so the top of the box is the top of the picture.
  const auto share = [](int part, int whole) { return static_cast<float>(part) / static_cast<float>(whole); };
  const float left = share(shown.x - paint.box.x, paint.box.width);
  const float right = share(shown.Right() - paint.box.x, paint.box.width);
  const float top = 1 - share(shown.y - paint.box.y, paint.box.height);
  const float bottom = 1 - share(shown.Bottom() - paint.box.y, paint.box.height);
  mesh.AddQuad(Placed(shown), Rect::Between({left, bottom}, {right, top}), paint.color);
}

}  // namespace ui
