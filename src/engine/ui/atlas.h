// Atlas: the one texture that letters and small sprites share, so that most of a screen is a single draw call.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/shared.h"

namespace gfx {
class Texture;
}

namespace ui {

// How large an atlas grows, and what it does once it is full again soon at its largest.
struct AtlasBounds {
  int firstSide = 1024;
  int largestSide = 8192;
  // Starts over only once what it holds has been drawn for a while, and meanwhile gives no room: for letters that a
  // page, not the game, asks for, which could fill any atlas every frame.
  bool waitsWhenFull = false;
};

// The game's is reached as World::System<Atlas>(). Nothing is ever taken out: a full atlas starts over, and what is
// still in use comes back as it is drawn.
class Atlas {
 public:
  // What surrounds a picture, for the filter to blend its edge with.
  enum class Margin : std::uint8_t { kClear, kRepeatEdge };

  explicit Atlas(AtlasBounds bounds = {});

  const Shared<gfx::Texture>& GetTexture() const { return texture_; }
  // Changes when the atlas starts over, which voids every place that it gave out.
  int Generation() const { return generation_; }
  Vec2 WhiteUv() const { return whiteUv_; }

  // Copies premultiplied pixels, bottom row first, and gives their place; a useless one if there is no room.
  Rect Add(Vec2Int size, std::span<const std::uint8_t> rgba, Margin margin);
  // If something found no room, or the device lost the page, starts over and answers true. It grows while it is small,
  // or when it fills up quickly.
  bool MakeRoom();
  int Side() const { return side_; }

 private:
  // A row of pictures of about one height.
  struct Shelf {
    int y = 0;
    int height = 0;
    int used = 0;
  };

  void StartOver(int side);
  Shelf* FindShelf(Vec2Int size);

  AtlasBounds bounds_;
  Shared<gfx::Texture> texture_;
  std::vector<Shelf> shelves_;
  Vec2 whiteUv_;
  std::int64_t startFrame_ = 0;
  int side_ = 0;
  int generation_ = 0;
  bool overflowed_ = false;
};

}  // namespace ui
