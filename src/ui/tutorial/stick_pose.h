// StickPose: the way the guide's pointer comes to what it points at. It leans in from above at the left, as the guide
// holds it; where that way would leave the screen or lie over the guide's words, it comes from above at the right, or
// from below, so that the whole pointer shows beside what it points at.
#pragma once

#include <optional>

#include "engine/base/geometry.h"

struct StickPose {
  // The pointer's turn about its tip, in degrees, counter-clockwise; at 0 it stands upright over its tip.
  float tilt = 0;
  // Where on the target its tip rests, in shares of the target's size from its lower left corner.
  Vec2 spot;
  bool operator==(const StickPose&) const = default;
};

// The ways to try, the guide's own first.
inline constexpr StickPose kStickPoses[] = {
    {50, {0.25F, 1 / 1.5F}}, {-50, {0.75F, 1 / 1.5F}}, {130, {0.25F, 1 - 1 / 1.5F}}, {-130, {0.75F, 1 - 1 / 1.5F}}};

// What the pointer covers with its tip at `tip`: `size` is its width and its length from the tip.
Rect StickBounds(Vec2 tip, float tilt, Vec2 size);
// The first way whose pointer lies inside `screen` and clear of `words`, else the guide's own. All places share one
// space with y upward.
StickPose StickPoseFor(const Rect& target, const Rect& screen, std::optional<Rect> words, Vec2 size);
