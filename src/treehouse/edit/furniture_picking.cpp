/*
 * Projects each candidate's corners to the screen and keeps the best hit in a single pass over the
 * list, so every test compares with the best found so far.
 */
#include "treehouse/edit/furniture_picking.h"

#include <algorithm>

#include "engine/render/camera.h"

namespace treehouse {

namespace {

// The start of the search: larger than any piece, farther than any box centre.
constexpr float kMostVolume = 99 * 99 * 99;
// Squared, like the distances it is compared with.
constexpr float kFarthest = 99999.0F * 99999.0F;
constexpr float kBoxStart = 99999;
constexpr float kNearest = 0.3F;
constexpr float kLeastAlpha = 0.1F;
// A piece that rests on another answers by its box without this share at each side.
constexpr float kRestingMargin = 0.1F;

// Starts inside out, so the first point added sets both min and max and an untouched box holds
// nothing.
struct ScreenBox {
  Vec2 min{kBoxStart, kBoxStart};
  Vec2 max{-kBoxStart, -kBoxStart};

  void Add(Vec3 point) {
    min = glm::min(min, Vec2(point));
    max = glm::max(max, Vec2(point));
  }
  bool Holds(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

bool Pickable(const FurnitureCtrl& piece) {
  return piece.no >= 1 && piece.alpha >= kLeastAlpha && !piece.data->IsPaper() &&
         !piece.Is(FurnitureCtrl::Category::CEIL_LIGHT);
}

// A height or depth of 0 is left out of the product, so a flat 4 by 0 by 3 piece counts as 12 and
// not 0.
float Volume(const FurnitureData& data) {
  float volume = static_cast<float>(data.siz.x);
  if (data.siz.y > 0) volume *= static_cast<float>(data.siz.y);
  if (data.siz.z > 0) volume *= static_cast<float>(data.siz.z);
  return volume;
}

}  // namespace

FurnitureCtrl* ChkMoveFurniture(const gfx::Camera& camera, const FurnitureList& list, Vec2 tap) {
  FurnitureCtrl* picked = nullptr;
  float bestVolume = kMostVolume;
  float bestDistance = kFarthest;
  const Vec2 screen = camera.ScreenRect().Size();
  for (const Shared<FurnitureCtrl>& shared : list) {
    FurnitureCtrl& piece = *shared;
    // Drops pieces behind the camera or almost touching it, before their corners are projected.
    if (!Pickable(piece) || camera.WorldToViewport(piece.pos).z < kNearest) continue;
    const float volume = Volume(*piece.data);
    if (volume > bestVolume && !piece.depend) continue;
    ScreenBox box;
    for (const Vec3& corner : piece.corner) {
      box.Add(camera.WorldToScreen(corner));
      if (piece.data->objSiz.y > 0) box.Add(camera.WorldToScreen(corner + Vec3(0, piece.data->objSiz.y, 0)));
    }
    const bool offScreen = box.max.x < 0 || box.min.x > screen.x || box.max.y < 0 || box.min.y > screen.y;
    // A box that spills over both opposite edges would catch nearly any tap, so it is passed over.
    const bool overScreen = (box.min.x < 0 && box.max.x > screen.x) || (box.min.y < 0 && box.max.y > screen.y);
    if (offScreen || overScreen) continue;
    if (piece.depend) {
      // A box 200 wide loses 20 on each side, leaving the rim to the support.
      const Vec2 inset = (box.max - box.min) * kRestingMargin;
      box.min += inset;
      box.max -= inset;
    }
    if (!box.Holds(tap)) continue;
    const Vec2 centre = (box.min + box.max) / 2.0F;
    const float distance = glm::dot(tap - centre, tap - centre);
    // A smaller volume wins at any distance. Otherwise the nearer centre wins, which also lets a
    // larger resting piece replace a smaller one.
    if (volume < bestVolume || distance < bestDistance) {
      picked = &piece;
      bestVolume = volume;
      bestDistance = distance;
    }
  }
  return picked;
}

}  // namespace treehouse
