// Where the guide's words stand, on cases worked out by hand on the 1280x720 overlay, y upward, with a panel of 400 by
// 168 (its frame included).
#include "ui/tutorial/words_place.h"

#include <gmock/gmock.h>

namespace {

const Rect kScreen{0, 0, 1280, 720};
const Vec2 kWords{400, 168};

TEST(WordsPlace, StandWhereAskedUnlessTheyWouldLieOverSomethingThenAtTheNearestFreePlace) {
  const struct {
    const char* what;
    Vec2 wanted;
    std::vector<Rect> taken;
    Vec2 place;
  } rows[] = {
      {"nothing there", {560, 572}, {}, {560, 572}},
      {"something beside, not under", {560, 572}, {{800, 600, 100, 40}}, {560, 572}},
      // The box spans 488 to 656 upward: two steps down its top meets the label's foot, 640, and no more.
      {"a label under the top edge", {560, 572}, {{500, 640, 100, 20}}, {560, 556}},
      // Up or down by twelve steps clears it alike, sideways takes more: the lower.
      {"a label in the middle", {640, 360}, {{630, 350, 20, 20}}, {640, 264}},
      // Two steps down meet the hole, up is off the screen, and beside the hole there is no room: below the hole, whose
      // foot is 300, 45 steps down.
      {"a label and a hole below it", {560, 572}, {{500, 640, 100, 20}, {300, 300, 700, 260}}, {560, 212}},
      // Its edge on the label's edge: the two do not meet.
      {"a label just beside the box's edge", {560, 572}, {{760, 600, 50, 20}}, {560, 572}},
      // Free only with its top on the screen's: eight steps up, the highest on the grid.
      {"only the top row free", {640, 572}, {{0, 0, 1280, 552}}, {640, 636}},
      // Free only with its right edge on the screen's: 65 steps to the right.
      {"only the rightmost column free", {560, 360}, {{0, 0, 880, 720}}, {1080, 360}},
      {"no free place: where asked", {560, 572}, {{0, 0, 1280, 720}}, {560, 572}},
      // Taken zero rectangles, as a closed hole is, take nothing.
      {"an empty rectangle", {560, 572}, {{560, 572, 0, 0}}, {560, 572}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    EXPECT_EQ(WordsPlaceFor(row.wanted, kWords, kScreen, row.taken), row.place);
  }
}

}  // namespace
