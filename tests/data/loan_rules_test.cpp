// The loan editing's rules: which slot takes whom, the marks of the candidates, and the photos of the whole list.
#include "data/user/loan_rules.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using LoanRules::LoanList;
using testing::ElementsAre;

// Characters 10 and 11 are forms of one character; the others are each their own.
bool Same(int a, int b) { return a == b || (a / 10 == 1 && b / 10 == 1); }

LoanList Sample() {
  LoanList list = LoanRules::Normalized({});
  list[0] = {10, {101, 0, 0, 0}};
  list[1] = {20, {102, 103, 0, 0}};
  list[3] = {30, {0, 0, 0, 0}};
  return list;
}

TEST(LoanRulesTest, AShortStoredListReadsAsEmptySlotsOfFourPositions) {
  const LoanList list = LoanRules::Normalized({{5, {7}}, {6, {}}});
  ASSERT_EQ(list.size(), 7U);
  EXPECT_EQ(list[0].charaId, 5);
  EXPECT_THAT(list[0].photoDataIdList, ElementsAre(7, 0, 0, 0));
  EXPECT_THAT(list[1].photoDataIdList, ElementsAre(0, 0, 0, 0));
  EXPECT_EQ(list[6].charaId, 0);
  EXPECT_THAT(list[6].photoDataIdList, ElementsAre(0, 0, 0, 0));
  EXPECT_TRUE(LoanRules::IsEmpty(LoanRules::Normalized({})));
}

TEST(LoanRulesTest, TheCopyIsDeep) {
  const LoanList list = Sample();
  LoanList copy = LoanRules::DeepCopy(list);
  copy[1].photoDataIdList[0] = 0;
  EXPECT_EQ(list[1].photoDataIdList[0], 102);
}

TEST(LoanRulesTest, SlotNTakesAttributeNAndSlotZeroAny) {
  EXPECT_TRUE(LoanRules::SlotTakes(0, 4));
  EXPECT_TRUE(LoanRules::SlotTakes(3, 3));
  EXPECT_FALSE(LoanRules::SlotTakes(3, 2));
  EXPECT_FALSE(LoanRules::HasRemoveEntry(0));
  EXPECT_TRUE(LoanRules::HasRemoveEntry(6));
}

TEST(LoanRulesTest, CandidatesAreMarkedAndPlacedByTheSameRule) {
  struct Case {
    int slot;
    int candidate;
    bool selected;
    bool disable;
    bool placed;
  };
  const Case cases[] = {
      {3, 20, true, false, false},  // Lent in another slot.
      {3, 30, true, false, false},  // The slot's own.
      {3, 11, false, true, false},  // Another form of slot 0's character.
      {0, 11, false, false, true},  // Another form of the selected slot's own character.
      {3, 40, false, false, true},  // Free.
      {3, 0, false, false, true},   // The remove entry empties the slot.
      {0, 0, false, false, false},  // ...but never the slot of any attribute.
      {5, 0, false, false, false},  // Nor does it do anything on an empty slot.
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "slot " << c.slot << " candidate " << c.candidate);
    LoanList list = Sample();
    const LoanRules::Marks marks = LoanRules::CandidateMarks(list, c.slot, c.candidate, Same);
    EXPECT_EQ(marks.selected, c.selected);
    EXPECT_EQ(marks.disable, c.disable);
    const std::vector<std::int64_t> photos = list[c.slot].photoDataIdList;
    EXPECT_EQ(LoanRules::Place(list, c.slot, c.candidate, Same), c.placed);
    if (c.placed) EXPECT_EQ(list[c.slot].charaId, c.candidate);
    EXPECT_EQ(list[c.slot].photoDataIdList, photos) << "photos stay with the slot";
  }
}

TEST(LoanRulesTest, EachPhotoIsInOnePositionOfTheWholeList) {
  LoanList list = Sample();
  list[5].photoDataIdList[2] = 104;  // A photo in an empty slot.
  EXPECT_THAT(LoanRules::AllPhotos(list), ElementsAre(101, 102, 103, 104));
  EXPECT_EQ(LoanRules::CharaOfPhoto(list, 103), 20);
  EXPECT_EQ(LoanRules::CharaOfPhoto(list, 104), 0);
  EXPECT_EQ(LoanRules::CharaOfPhoto(list, 0), 0);
  EXPECT_EQ(LoanRules::CharaOfPhoto(list, 999), 0);

  // Moved into slot 3: the editor resigns it first, so that it leaves slot 1's position at 0.
  LoanRules::Resign(list, 102);
  list[3].photoDataIdList[0] = 102;
  EXPECT_THAT(list[1].photoDataIdList, ElementsAre(0, 103, 0, 0));
  EXPECT_EQ(LoanRules::CharaOfPhoto(list, 102), 30);

  EXPECT_TRUE(LoanRules::RemovePhotos(list));
  EXPECT_FALSE(LoanRules::HasPhoto(list));
  EXPECT_FALSE(LoanRules::RemovePhotos(list));
}

TEST(LoanRulesTest, ThePhotoEditorsArrowsGoAroundTheSevenSlots) {
  EXPECT_EQ(LoanRules::NextSlot(6, 1), 0);
  EXPECT_EQ(LoanRules::NextSlot(0, -1), 6);
  EXPECT_EQ(LoanRules::NextSlot(2, 1), 3);
}

}  // namespace
