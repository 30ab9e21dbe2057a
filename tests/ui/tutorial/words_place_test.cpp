// Where the guide's words stand, on cases worked out by hand on the 1280x720 overlay, y upward: the natural panel of
// 400 by 168 (its frame included) asked to stand at (560, 572), and a narrower, lower one of 240 by 132 that keeps its
// lower left corner, (360, 488), and so is asked to stand at (480, 554).
#include "ui/tutorial/words_place.h"

#include <gmock/gmock.h>

namespace {

const Rect kScreen{0, 0, 1280, 720};
const WordsShape kShapes[] = {{{560, 572}, {400, 168}}, {{480, 554}, {240, 132}}};

struct Row {
  const char* what;
  WordsKeepOff keepOff;
  WordsPlacing placing;
};

void ExpectPlacings(std::span<const Row> rows) {
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    EXPECT_EQ(WordsPlaceFor(kShapes, kScreen, row.keepOff), row.placing);
  }
}

TEST(WordsPlace, StandWhereAskedUnlessTheyWouldLieOverSomethingThenAtTheNearestFreePlaceOfTheFirstShapeThatHasOne) {
  const Row rows[] = {
      {"nothing there", {}, {0, {560, 572}}},
      {"something beside, not under", {{}, {{800, 600, 100, 40}}}, {0, {560, 572}}},
      // The box spans 488 to 656 upward: 16 down, its top meets the label's foot, 640.
      {"a label under the top edge", {{}, {{500, 640, 100, 20}}}, {0, {560, 556}}},
      // Down by 93 clears it, sideways takes 210, up leaves the screen. A grid of steps of 8 would stand 3 lower.
      {"a label in the middle", {{}, {{550, 563, 20, 20}}}, {0, {560, 479}}},
      // Down 16 meets the hole, up is off the screen, and beside the hole there is no room: below the hole, whose foot
      // is 300.
      {"a label and a hole below it", {{{300, 300, 700, 260}}, {{500, 640, 100, 20}}}, {0, {560, 216}}},
      // Its edge on the label's edge: the two do not meet.
      {"a label just beside the box's edge", {{}, {{760, 600, 50, 20}}}, {0, {560, 572}}},
      // Places taken through the screen at another size come out a little off: an edge within a thousandth of the
      // box's is still beside it, as at 1024x768 the tabs over the party's list were.
      {"a label's edge a thousandth inside the box's side", {{}, {{760 - 0.001F, 600, 50, 20}}}, {0, {560, 572}}},
      {"a label's foot a thousandth inside the box's top", {{}, {{500, 656 - 0.001F, 100, 20}}}, {0, {560, 572}}},
      {"a label a 64th inside the box's side", {{}, {{760 - 1.0F / 64, 600, 50, 20}}}, {0, {560, 572}}},
      {"a label a 64th inside the box's top", {{}, {{500, 656 - 1.0F / 64, 100, 20}}}, {0, {560, 572}}},
      {"a label a quarter inside the box's top", {{}, {{500, 655.75F, 100, 20}}}, {0, {560, 571.75F}}},
      {"only the top row free", {{}, {{0, 0, 1280, 552}}}, {0, {560, 636}}},
      {"only the rightmost column free", {{}, {{0, 0, 880, 720}}}, {0, {1080, 572}}},
      // A band 160 high between buttons: the natural panel does not fit; the lower one does, its top on the band's top.
      {"room for the lower shape only", {{}, {{0, 0, 1280, 400}, {0, 560, 1280, 160}}}, {1, {480, 494}}},
      // The natural panel fits below, 256 down; the lower one would be nearer, 220 down, but the natural comes first.
      {"room for both shapes", {{}, {{0, 400, 1280, 200}}}, {0, {560, 316}}},
      // Taken zero rectangles, as a closed hole is, take nothing.
      {"an empty rectangle", {{{560, 572, 0, 0}}, {}}, {0, {560, 572}}},
  };
  ExpectPlacings(rows);
}

TEST(WordsPlace, WithNoFreePlaceCoverTheLeastOfTheScreenAndNeverTheHoleOrThePointer) {
  const Row rows[] = {
      {"one button under the whole screen: where asked", {{}, {{0, 0, 1280, 720}}}, {0, {560, 572}}},
      // No shape fits in the 120 left above the backdrop's button: 16 down, the box covers the button and neither word.
      {"a button and two words above it",
       {{}, {{0, 0, 1280, 600}, {100, 640, 40, 40}, {700, 640, 40, 40}}},
       {0, {560, 556}}},
      // Where asked, the box covers only the larger above; wholly within the smaller below, as near as may be.
      {"a smaller button below a larger one", {{}, {{0, 0, 1280, 300}, {0, 300, 1280, 420}}}, {0, {560, 216}}},
      // The upper half is the hole's; below it every place covers the lower half's button alike: the natural shape,
      // as near as the hole allows.
      {"the hole above, a button below", {{{0, 400, 1280, 320}}, {{0, 0, 1280, 400}}}, {0, {560, 316}}},
      {"the hole everywhere: where asked", {{{0, 0, 1280, 720}}, {}}, {0, {560, 572}}},
  };
  ExpectPlacings(rows);
}

}  // namespace
