// ClipScript: the short form in which a SourceClip is authored, in "<name>.ae.yaml" or in place; see docs/kit.md.
#pragma once

#include "engine/animation/clip.h"
#include "engine/base/collections.h"
#include "engine/ui/sprite.h"
#include "ui/ae/source_clip.h"

namespace AEAuth3 {

// Places are pixels from the centre, right and down; angles are degrees, clockwise.
struct LayerScript {
  // Without a sprite or frames it draws nothing, and serves as a parent or for a node to follow.
  Shared<ui::Sprite> sprite;
  std::vector<Shared<ui::Sprite>> frames;
  float frameRate = 12;
  // The sprite's own, when zero.
  Vec2 size;
  // The point of the picture that it is placed by and turns about, in shares from its upper left corner.
  Vec2 pivot{0.5F};
  Color color = Color::White();
  bool add = false;
  // The name of the layer whose movement it shares.
  std::string parent;
  Vec2 at;
  // `move` counts from `at`.
  std::vector<anim::Key> move;
  std::vector<anim::Key> scale;
  std::vector<anim::Key> rotation;
  std::vector<anim::Key> opacity;
  // So many copies: turned evenly about the centre, or strewn over the composition.
  int ring = 0;
  int scatter = 0;
  // The seconds by which each copy follows the one before.
  float stagger = 0;
  RECORD(sprite, frames, frameRate, size, pivot, color, add, parent, at, move, scale, rotation, opacity, ring, scatter,
         stagger);
};

struct ClipScript {
  Vec2 size{256};
  // Up to the last key or segment, when zero.
  float seconds = 0;
  // Multiplies every time, to make a preset slower or quicker.
  float stretch = 1;
  // From and to, by the names of CguiAECtrl::AmimeType.
  OrderedMap<std::string, Vec2> segments;
  // The lowest first.
  OrderedMap<std::string, LayerScript> layers;
  RECORD(size, seconds, stretch, segments, layers);
};

// Throws for a parent that is no layer, and for keys without a value or out of order.
Shared<SourceClip> Compile(const ClipScript& script);

}  // namespace AEAuth3
