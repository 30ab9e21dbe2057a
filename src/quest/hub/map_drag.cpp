/*
 * Works out the main story map's drag from numbers alone, without touching nodes or state.
 */
#include "quest/hub/map_drag.h"

#include <algorithm>

#include "data/quest/quest_util.h"

namespace quest_hub {

bool IsTouchMoving(Vec2 initPosition, Vec2 currentPosition) {
  const Vec2 moved = currentPosition - initPosition;
  // Compares squares, which saves a square root; a move of exactly the limit is no drag yet.
  return moved.x * moved.x + moved.y * moved.y > QuestUtil::MOVING_SQR_MAGNITUDE;
}

float MapLeftLimit(bool isCutOut, float mapBoxOffsetMaxX) {
  if (!isCutOut) return QuestUtil::MAP_MASK_IMAGE_WIDTH - QuestUtil::DEFAULT_SCREEN_WIDTH;
  return 2 * QuestUtil::MAP_MASK_IMAGE_WIDTH + mapBoxOffsetMaxX - QuestUtil::DEFAULT_SCREEN_WIDTH;
}

float DraggedX(float x, float deltaX, float factor, float leftLimit) {
  // The inner min keeps the lower bound at or below 0, which std::clamp requires. From x -100, a
  // move of 300 at factor 0.5 gives 50, held to 0.
  return std::clamp(x + deltaX * factor, std::min(leftLimit, 0.0F), 0.0F);
}

}  // namespace quest_hub
