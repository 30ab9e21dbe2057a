#include "tools/drive/picture_comparison.h"

#include <cstdlib>

namespace drive {
namespace {

// A pixel of the small picture stands for 64 of the shot: a step of more than 24 in a channel is a change that the eye
// sees, and more than half a percent of such pixels (72 of a 1280x720 shot's 14,400) is a part of the screen drawn
// otherwise: a figure missing takes some 2 to 10 percent, a field drawn black nearly all.
constexpr int kNoticeableStep = 24;
constexpr double kMostChangedShare = 0.005;

}  // namespace

gfx::Picture Shrunk(const gfx::Picture& picture) {
  const int channels = picture.channels;
  const Vec2Int size(std::max(1, picture.size.x / kPictureShrink), std::max(1, picture.size.y / kPictureShrink));
  gfx::Picture small = gfx::Picture::Blank(size, channels);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      for (int channel = 0; channel < channels; ++channel) {
        int sum = 0;
        int count = 0;
        for (int dy = 0; dy < kPictureShrink && y * kPictureShrink + dy < picture.size.y; ++dy) {
          for (int dx = 0; dx < kPictureShrink && x * kPictureShrink + dx < picture.size.x; ++dx) {
            const int from = ((y * kPictureShrink + dy) * picture.size.x + x * kPictureShrink + dx) * channels;
            sum += picture.bytes.at(from + channel);
            ++count;
          }
        }
        small.bytes.at((y * size.x + x) * channels + channel) = static_cast<std::uint8_t>((sum + count / 2) / count);
      }
    }
  }
  return small;
}

PictureDifference CompareShrunk(const gfx::Picture& approved, const gfx::Picture& made) {
  PictureDifference difference;
  if (approved.size != made.size || approved.channels != made.channels) {
    difference.sizesDiffer = true;
    return difference;
  }
  const int channels = made.channels;
  difference.pixels = made.size.x * made.size.y;
  for (int pixel = 0; pixel < difference.pixels; ++pixel) {
    int step = 0;
    for (int channel = 0; channel < channels; ++channel) {
      const int at = pixel * channels + channel;
      step = std::max(step, std::abs(approved.bytes.at(at) - made.bytes.at(at)));
    }
    difference.largest = std::max(difference.largest, step);
    if (step > kNoticeableStep) ++difference.changed;
  }
  return difference;
}

bool PictureDifference::IsWithinTolerance() const { return !sizesDiffer && changed <= kMostChangedShare * pixels; }

std::string PictureDifference::Told() const {
  if (sizesDiffer) return "the picture has another size";
  return fmt::format("{} of its {} pixels differ by more than {} in a channel, at most by {}", changed, pixels,
                     kNoticeableStep, largest);
}

}  // namespace drive
