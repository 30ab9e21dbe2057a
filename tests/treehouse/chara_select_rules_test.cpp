/*
 * Checks the rules for choosing who stands in a room's numbered slots, where character 0 means
 * nobody. Icon marks, the changes a confirmation keeps and the full list it sends are tested as
 * plain functions on small hand-written rooms, and the last test covers the picker's two columns.
 */
#include "treehouse/windows/chara_select/chara_select_rules.h"

#include <gtest/gtest.h>

namespace treehouse {
namespace {

// Characters 10 and 11 are two forms of one friend; 20 stands alone.
bool SameFriend(int a, int b) { return a != b && a / 10 == 1 && b / 10 == 1; }

TEST(CharaSelectRules, AnIconIsTakenByItsCharacterAndBarredByAnotherForm) {
  const Occupants room{{1, 10}, {3, 20}};
  const struct {
    int id;
    bool selected;
    bool disabled;
  } cases[] = {{10, true, false}, {11, false, true}, {20, true, false}, {30, false, false}};
  for (const auto& c : cases) {
    const IconMarks marks = MarksInRoom(c.id, room, SameFriend);
    EXPECT_EQ(marks.selected, c.selected) << c.id;
    EXPECT_EQ(marks.disabled, c.disabled) << c.id;
    EXPECT_EQ(marks.Masked(), c.selected || c.disabled) << c.id;
  }
}

TEST(CharaSelectRules, AConfirmationDropsTheChoicesThatChangeNothingAndSendsEverySlot) {
  const Occupants room{{1, 10}, {3, 20}};
  // Only slot 3 changes: 10 already stands in slot 1, and slots 2 and 4 are empty already.
  ChangeList changes{{1, 10}, {2, 0}, {3, 30}, {4, 0}};
  DropUnchanged(changes, room);
  EXPECT_EQ(changes, (ChangeList{{3, 30}}));
  ChangeList same{{1, 10}, {5, 0}};
  DropUnchanged(same, room);
  EXPECT_TRUE(same.empty());

  const std::vector<TreeHousePutCharaData> sent = Placement(5, {{1, 10}, {3, 30}});
  ASSERT_EQ(sent.size(), 5U);
  const int ids[] = {10, 0, 30, 0, 0};
  for (int slot = 1; slot <= 5; ++slot) {
    EXPECT_EQ(sent.at(slot - 1), (TreeHousePutCharaData{.indexId = slot, .charaId = ids[slot - 1]}));
  }
}

TEST(CharaSelectRules, ThePickerShowsTheRemovalEntryFirstAndTwoARow) {
  EXPECT_EQ(PickerRows(5), 3);
  EXPECT_EQ(PickerRows(0), 1);
  EXPECT_EQ(PickerRows(4), 3);
  EXPECT_EQ(PickerEntry(0, 0, 5), 0);
  EXPECT_EQ(PickerEntry(0, 1, 5), 1);
  // Row 2, column 1 is cell 2 * 2 + 1 = 5, the fifth character; with four characters that cell is
  // blank, hence -1.
  EXPECT_EQ(PickerEntry(2, 1, 5), 5);
  EXPECT_EQ(PickerEntry(2, 1, 4), -1);
}

}  // namespace
}  // namespace treehouse
