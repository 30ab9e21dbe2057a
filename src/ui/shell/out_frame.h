// OutFrame: the decorated borders that fill what the screen has beyond the game's 16:9 area.
#pragma once

#include "engine/scene/node.h"

// Each child's name ends in a digit: 1 and 2 are the borders above and below, 3 and 4 those at the sides.
class OutFrame : public Component {
 public:
  // The children whose digit is below it are shown.
  static int Limit(Vec2Int screen, const Rect& safeArea);

  void OnCreate() override { Update(); }
  void Update() override;

 private:
  Vec2Int laidOutFor_;
};
