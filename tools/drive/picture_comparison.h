// Compares a shot with its approved picture, both made small, so that a field drawn black or a figure missing shows
// while the few pixels that another build draws otherwise do not.
#pragma once

#include <string>

#include "engine/render/picture.h"

namespace drive {

// Each pixel the mean of a square of the shot's, kPictureShrink on a side.
constexpr int kPictureShrink = 8;
gfx::Picture Shrunk(const gfx::Picture& picture);

struct PictureDifference {
  int pixels = 0;
  // Those whose colour differs by more than kNoticeableStep in a channel.
  int changed = 0;
  // The largest step in any channel of any pixel, from 0 to 255.
  int largest = 0;
  bool sizesDiffer = false;

  bool IsWithinTolerance() const;
  std::string Told() const;
};

PictureDifference CompareShrunk(const gfx::Picture& approved, const gfx::Picture& made);

}  // namespace drive
