/*
 * Packs sprites into rows of one texture and tells where each one lies in it. The constructor
 * fixes the corners and the total size without reading a pixel, so PlaceOf works before anything
 * is painted. GetTexture paints on the first request, or takes over a living texture made from the
 * same sprites in the same order, found through a list shared across the world.
 */
#include "ui/ae/footage_sheet.h"

#include "engine/base/collections.h"
#include "engine/scene/world.h"

namespace AEAuth3 {
namespace {

constexpr int kRowWidth = 2048;
// Each picture's edge is repeated this far, so that filtering neither fades it nor reaches a neighbour.
constexpr int kMargin = 2;

// A painted texture holds its sprites, so while it lives their addresses stay theirs.
struct PaintedSheets {
  struct Entry {
    std::vector<ui::Sprite*> sprites;
    std::weak_ptr<gfx::Texture> texture;
  };
  std::vector<Entry> entries;
};

struct SheetTexture : gfx::Texture {
  SheetTexture(gfx::Picture picture, std::vector<Shared<ui::Sprite>> from)
      : Texture(std::move(picture)), sprites(std::move(from)) {}
  std::vector<Shared<ui::Sprite>> sprites;
};

}  // namespace

FootageSheet::FootageSheet(std::vector<Shared<ui::Sprite>> sprites) : sprites_(std::move(sprites)) {
  Vec2Int pen;
  for (const Shared<ui::Sprite>& sprite : sprites_) {
    const Vec2Int room = sprite->GetTexture()->Size() + 2 * kMargin;
    // The test on pen.x keeps a picture wider than the row from leaving an empty row behind; it
    // widens the sheet instead. Two pictures 1020 wide take 1024 each and fill a row exactly, and
    // the next starts below the tallest so far.
    if (pen.x > 0 && pen.x + room.x > kRowWidth) pen = {0, size_.y};
    corners_.push_back(pen + kMargin);
    size_ = glm::max(size_, pen + room);
    pen.x += room.x;
  }
}

FileSource FootageSheet::PlaceOf(const Shared<ui::Sprite>& sprite) const {
  const Vec2Int corner = corners_.at(IndexOf(sprites_, sprite));
  const Vec2 min = Vec2(corner) / Vec2(size_);
  const Vec2 max = Vec2(corner + sprite->GetTexture()->Size()) / Vec2(size_);
  // The upper edge takes the larger v, as in FileSource's defaults of 1 and 0.
  return {.u0 = min.x, .v0 = max.y, .u1 = max.x, .v1 = min.y};
}

const Shared<gfx::Texture>& FootageSheet::GetTexture() {
  if (texture_) return texture_;
  auto& painted = World::System<PaintedSheets>().entries;
  // This must precede the search: once a texture is gone its sprites may be too, and a new sprite
  // at an old address would match the stale key.
  std::erase_if(painted, [](const PaintedSheets::Entry& entry) { return entry.texture.expired(); });
  const std::vector<ui::Sprite*> key = Select(sprites_, &Shared<ui::Sprite>::Get);
  if (const auto* twin =
          FindWhere(painted, [&key](const PaintedSheets::Entry& entry) { return entry.sprites == key; })) {
    return texture_ = twin->texture.lock();
  }
  texture_ = MakeShared<SheetTexture>(Paint(), sprites_);
  painted.push_back({key, texture_.Pointer()});
  return texture_;
}

gfx::Picture FootageSheet::Paint() const {
  constexpr std::ptrdiff_t kRgba = gfx::Picture::kRgba;
  gfx::Picture sheet = gfx::Picture::Blank(size_);
  for (int i = 0; i < Count(sprites_); ++i) {
    const gfx::Picture picture = sprites_[i]->GetTexture()->ReadPixels();
    // A picture that can't be copied leaves its place blank; the others keep theirs.
    if (picture.channels != kRgba || picture.size != sprites_[i]->GetTexture()->Size() || picture.bytes.empty())
      continue;
    const std::ptrdiff_t rowBytes = picture.size.x * kRgba;
    // For a height of 10, y runs from -2 to 11, and the clamp repeats rows 0 and 9 in the margins.
    for (int y = -kMargin; y < picture.size.y + kMargin; ++y) {
      const std::uint8_t* from = picture.bytes.data() + std::clamp(y, 0, picture.size.y - 1) * rowBytes;
      std::uint8_t* to = sheet.bytes.data() + ((corners_[i].y + y) * size_.x + corners_[i].x) * kRgba;
      std::copy_n(from, rowBytes, to);
      for (int x = 0; x < kMargin; ++x) {
        std::copy_n(from, kRgba, to - (x + 1) * kRgba);
        std::copy_n(from + rowBytes - kRgba, kRgba, to + rowBytes + x * kRgba);
      }
    }
  }
  return sheet;
}

}  // namespace AEAuth3
