#include "tools/drive/lit_share.h"

#include <gtest/gtest.h>

namespace drive {
namespace {

// A picture of 4 by 2 pixels whose top row, as a shot shows it, is lit on its left half: rows run from the bottom up,
// so that row is the picture's last.
gfx::Picture TopLeftLit(std::uint8_t channel) {
  gfx::Picture picture = gfx::Picture::Blank({4, 2});
  for (int x = 0; x < 2; ++x) picture.bytes[(4 + x) * gfx::Picture::kRgba + 1] = channel;
  return picture;
}

TEST(LitShare, CountsThePixelsAboveTheDarkestShadeInTheAreaFromTheTopLeft) {
  const struct {
    std::string_view name;
    std::uint8_t channel;
    gfx::PixelRect area;
    double share;
  } kCases[] = {
      {"the whole picture", 200, {{0, 0}, {4, 2}}, 0.25},
      {"the top row", 200, {{0, 0}, {4, 1}}, 0.5},
      {"the bottom row, which is black", 200, {{0, 1}, {4, 1}}, 0},
      {"the lit corner", 200, {{0, 0}, {2, 1}}, 1},
      {"an area cut to the picture", 200, {{1, 0}, {10, 10}}, 1.0 / 6},
      {"an area outside it", 200, {{5, 5}, {2, 2}}, 0},
      {"a shade no darker than the darkest lit", kDarkestLit + 1, {{0, 0}, {2, 1}}, 1},
      {"a shade at the darkest that is not lit", kDarkestLit, {{0, 0}, {2, 1}}, 0},
  };
  for (const auto& [name, channel, area, share] : kCases) {
    EXPECT_DOUBLE_EQ(LitShare(TopLeftLit(channel), area), share) << name;
  }
}

}  // namespace
}  // namespace drive
