#include "engine/ui/web/page_layer.h"

#include <numbers>

#include <utf8.h>

#include "engine/base/clock.h"
#include "engine/base/frame_time.h"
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

PageLetters::PageLetters() : faces_(World::System<Font>()) { AddPage(kPageAtlasBounds); }

void PageLetters::AddPage(const AtlasBounds& bounds) { pages_.push_back(std::make_unique<Page>(bounds, faces_)); }

std::optional<PageLetters::Placed> PageLetters::Rasterise(char32_t code, GlyphStyle style) {
  if (const std::int64_t frame = FrameTime::Frame(); frame != frame_) {
    frame_ = frame;
    making_ = {};
    hasWaiting_ = false;
  }
  // On a stepped clock, whose frames wait for the page's work, every letter is made in the frame that shows it.
  const bool isMade = &Clock::Current() != &Clock::Machine() || IsMade(code, style);
  if (!isMade && making_ >= kMostMakingInAFrame) {
    hasWaiting_ = true;
    return std::nullopt;
  }
  const auto start = std::chrono::steady_clock::now();
  const std::optional<Placed> placed = Place(code, style);
  if (!isMade) making_ += std::chrono::steady_clock::now() - start;
  return placed;
}

bool PageLetters::IsMade(char32_t code, GlyphStyle style) {
  for (const auto& page : pages_) {
    if (!page->font.IsRasterised(code, style)) return false;
    const Glyph& glyph = page->font.Rasterise(code, style);
    if (glyph.pixels.width <= 0 || glyph.uv.width > 0) return true;
  }
  // No page had room, and none is added.
  return pages_.size() >= kMostLetterPages;
}

std::optional<PageLetters::Placed> PageLetters::Place(char32_t code, GlyphStyle style) {
  for (std::size_t at = 0;; ++at) {
    if (at == pages_.size()) {
      if (pages_.size() >= kMostLetterPages) return std::nullopt;
      AddPage({.firstSide = kPageAtlasBounds.largestSide,
               .largestSide = kPageAtlasBounds.largestSide,
               .waitsWhenFull = true});
    }
    const Glyph& glyph = pages_[at]->font.Rasterise(code, style);
    // A letter with ink and no place found no room there.
    if (glyph.pixels.width <= 0 || glyph.uv.width > 0) return Placed{.page = at, .glyph = glyph};
  }
}

bool PageLetters::MakeRoom() {
  const bool isLost =
      std::ranges::any_of(pages_, [](const auto& page) { return page->atlas.GetTexture()->LostItsPaint(); });
  // While a further page may be added, a full one keeps what it holds.
  const bool isFull = pages_.size() >= kMostLetterPages && pages_.back()->atlas.MakeRoom();
  if (!isLost && !isFull) return false;
  pages_.clear();
  AddPage(kPageAtlasBounds);
  return true;
}

void PageLetterSheet::SetLetters(std::vector<LetterQuad> letters, Shared<gfx::Texture> texture) {
  letters_ = std::move(letters);
  texture_ = std::move(texture);
  MarkDirty();
}

void PageLetterSheet::BuildMesh(Mesh& mesh) {
  mesh.texture = texture_;
  for (const LetterQuad& letter : letters_) mesh.AddQuad(letter.rect, letter.uv, letter.color);
}

void PageLayer::SetPaints(PagePaints paints, std::shared_ptr<PageLetters> letters, std::optional<PageBox> shown) {
  paints_ = std::move(paints);
  if (letters) letters_ = std::move(letters);
  shown_ = shown;
  MarkDirty();
}

std::vector<std::string> PageLayer::Described() const {
  std::vector<std::string> runs;
  std::string text;
  std::string look;
  const auto endRun = [&] {
    if (!text.empty()) runs.push_back(fmt::format("\"{}\" {}", text, look));
    text.clear();
  };
  for (const PagePaint& paint : paints_) {
    if (paint.kind == PagePaint::Kind::kPicture) {
      endRun();
      const std::string_view source = std::string_view(paint.source).substr(0, paint.source.find_first_of("?#"));
      runs.push_back(fmt::format("[picture {}]", source.substr(source.rfind('/') + 1)));
      continue;
    }
    if (paint.kind != PagePaint::Kind::kText) continue;
    const PageFontStyle& font = paint.font;
    std::string its =
        fmt::format("{:g}px{}{}{}{} #{}", font.size, font.bold ? " bold" : "", font.italic ? " italic" : "",
                    font.underline ? " underline" : "", font.lineThrough ? " line-through" : "", paint.color.ToHex());
    if (its != look) endRun();
    look = std::move(its);
    text += paint.text;
  }
  endRun();
  return runs;
}

void PageLayer::BuildMesh(Mesh& mesh) {
  for (std::vector<LetterQuad>& letters : moreLetters_) letters.clear();
  if (!paints_.empty()) AddPaints(mesh);
  // Over this layer, in the same place, as many sheets as it has pages of letters after the first.
  while (sheets_.size() < moreLetters_.size()) {
    Node& node = Node::CreatePanel(fmt::format("Letters{}", sheets_.size() + 1), &GetNode());
    node.GetRect().SetAnchors({0, 1}, {0, 1});
    node.GetRect().SetPivot({0, 1});
    sheets_.push_back(&node.Add<PageLetterSheet>());
  }
  for (std::size_t at = 0; at < sheets_.size(); ++at) {
    if (!sheets_[at]) continue;
    const bool has = at < moreLetters_.size() && !moreLetters_[at].empty();
    sheets_[at]->SetLetters(has ? std::move(moreLetters_[at]) : std::vector<LetterQuad>{},
                            has ? letters_->Texture(at + 1) : nullptr);
  }
}

void PageLayer::AddPaints(Mesh& mesh) {
  if (!letters_) letters_ = std::make_shared<PageLetters>();
  const bool isPicture = paints_.front().kind == PagePaint::Kind::kPicture;
  mesh.texture = isPicture ? paints_.front().picture : letters_->Texture(0);
  whiteUv_ = letters_->WhiteUv();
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

void PageLayer::AddText(Mesh& mesh, const PagePaint& paint) {
  const PageBox visible = shown_ ? paint.clip.Within(*shown_) : paint.clip;
  if (paint.box.Within(visible).IsEmpty()) return;
  const PageFontStyle& style = paint.font;
  Font& font = letters_->font();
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
        // A letter for which no page has room is left out until they start over, never drawn without its shape.
        const std::optional<PageLetters::Placed> placed =
            letters_->Rasterise(code, {style.size * scale, 0, style.bold, style.italic});
        if (placed && placed->glyph.pixels.width > 0) {
          const Glyph& glyph = placed->glyph;
          const Vec2 snapped = glm::floor(pen * scale + 0.5F);
          const Rect rect =
              Rect::Between((snapped + glyph.pixels.Min()) / scale, (snapped + glyph.pixels.Max()) / scale);
          if (placed->page == 0) {
            mesh.AddQuad(rect, glyph.uv, paint.color);
          } else {
            if (moreLetters_.size() < placed->page) moreLetters_.resize(placed->page);
            moreLetters_[placed->page - 1].push_back({rect, glyph.uv, paint.color});
          }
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
