/*
 * Packs pictures into one texture, in rows called shelves that are stacked from y 0 upwards. Add
 * reserves a place and paints the pixels there; when it finds none it only notes that, and
 * MakeRoom later decides whether to wipe the page and perhaps enlarge it. StartOver raises the
 * generation, by which holders of older places can tell that these no longer count.
 */
#include "engine/ui/atlas.h"

#include <cstring>

#include "engine/base/frame_time.h"
#include "engine/render/texture.h"

namespace ui {
namespace {

// Below this side a full atlas grows however long it took to fill.
constexpr int kUsualSide = 2048;
// An atlas that is full again within this many frames is too small for what the screen shows.
constexpr int kQuickFrames = 30;
constexpr int kShelfStep = 4;
constexpr int kRgba = gfx::Picture::kRgba;

}  // namespace

// Only the device holds the page: what is added is painted on it, and it is never read.
Atlas::Atlas(AtlasBounds bounds) : bounds_(bounds), texture_(gfx::Texture::OnTheDevice(Vec2Int(bounds.firstSide))) {
  StartOver(bounds.firstSide);
}

void Atlas::StartOver(int side) {
  side_ = side;
  texture_->Wipe(Vec2Int(side));
  shelves_.clear();
  overflowed_ = false;
  startFrame_ = FrameTime::Frame();
  ++generation_;
  // Needs the new side and the cleared overflow mark, as Add uses both. The repeated edge keeps
  // filtering at the centre of this pixel purely white.
  whiteUv_ = Add({1, 1}, gfx::Picture::Filled({1, 1}, Color::White()).bytes, Margin::kRepeatEdge).Center();
}

bool Atlas::MakeRoom() {
  if (texture_->LostItsPaint()) {
    StartOver(side_);
    return true;
  }
  if (!overflowed_) return false;
  const bool quick = FrameTime::Frame() - startFrame_ < kQuickFrames;
  if (quick && bounds_.waitsWhenFull && side_ >= bounds_.largestSide) return false;
  // A side of 1024 becomes 2048 in any case. From 2048 it goes to 4096 if it filled within 30
  // frames, and otherwise is wiped at the same size.
  StartOver(side_ < kUsualSide || quick ? std::min(side_ * 2, bounds_.largestSide) : side_);
  return true;
}

Atlas::Shelf* Atlas::FindShelf(Vec2Int size) {
  // Rounding lets pictures of nearly equal height share a shelf: 21 becomes 24, which fits shelves
  // from 24 to 30 high, so that a low picture does not waste a tall one.
  const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
  for (Shelf& shelf : shelves_) {
    if (shelf.height >= height && shelf.height <= height + height / 4 && shelf.used + size.x <= side_) return &shelf;
  }
  const int y = shelves_.empty() ? 0 : shelves_.back().y + shelves_.back().height;
  return y + height <= side_ && size.x <= side_ ? &shelves_.emplace_back(y, height) : nullptr;
}

Rect Atlas::Add(Vec2Int size, std::span<const std::uint8_t> rgba, Margin margin) {
  // One pixel of margin on every side, so that neighbours do not bleed into each other when
  // filtered.
  const Vec2Int padded = size + 2;
  // Full, and waiting to start over.
  Shelf* shelf = overflowed_ && bounds_.waitsWhenFull ? nullptr : FindShelf(padded);
  if (!shelf) {
    overflowed_ = true;
    return {};
  }
  const Vec2Int corner(shelf->used + 1, shelf->y + 1);
  shelf->used += padded.x;

  const int reach = margin == Margin::kRepeatEdge ? 1 : 0;
  gfx::Picture& paint = texture_->Paint({corner - reach, size + 2 * reach});
  const std::size_t rowBytes = static_cast<std::size_t>(size.x) * kRgba;
  // With a repeated edge, y runs one row beyond the picture at both ends, and the clamp below
  // copies the first or last row again.
  for (int y = -reach; y < size.y + reach; ++y) {
    const std::uint8_t* from = rgba.subspan(std::clamp(y, 0, size.y - 1) * rowBytes, rowBytes).data();
    std::uint8_t* to = &paint.bytes[(static_cast<std::size_t>(y + reach) * paint.size.x + reach) * kRgba];
    std::memcpy(to, from, rowBytes);
    if (margin == Margin::kClear) continue;
    std::memcpy(to - kRgba, from, kRgba);
    std::memcpy(to + rowBytes, from + rowBytes - kRgba, kRgba);
  }
  // The margin is left out. These are shares of the present side, so they mean nothing once the
  // atlas has grown.
  return Rect::Between(Vec2(corner) / Vec2(side_), Vec2(corner + size) / Vec2(side_));
}

}  // namespace ui
