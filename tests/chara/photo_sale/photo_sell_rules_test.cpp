// The photo sale's rules: the conditions window, the warnings, the marks and the taps, on cases worked out by hand.
#include "chara/photo_sale/photo_sell_rules.h"

#include <gtest/gtest.h>

namespace {

using namespace PhotoSellRules;
using PhotoType = PhotoDef::Type;

// A free photo: the flags a case needs (locked, inUse, forbidden, story) are set on the result
// afterwards, so a case differs from this one just by what it names.
Candidate Photo(int rarity, PhotoType type = PhotoType::PARAMETER, int level = 1) {
  return {.rarity = rarity, .type = type, .level = level};
}

// Rarity, type and level must agree together, and a group with no bit set restricts nothing: S2
// alone takes a ★2 of PARAMETER, while S1 | S3 refuses it. ★5 stays out even with every rarity bit
// set, and a lock, a party or a sale ban overrides conditions that would otherwise take the photo.
TEST(PhotoSellRulesTest, TheConditionsSelectOnlyFreeOneToFourStarPhotosThatMeetThem) {
  struct Case {
    const char* what;
    Candidate photo;
    int category;
    LvType lv;
    bool selected;
  };
  // Three ★1 photos at level 1 with one flag raised on each. The conditions they meet below admit
  // any rarity from ★1 to ★4 at any level, so a refusal can come from the flag alone.
  Candidate locked = Photo(1);
  locked.locked = true;
  Candidate inUse = Photo(1);
  inUse.inUse = true;
  Candidate forbidden = Photo(1);
  forbidden.forbidden = true;
  for (const Case& c : {
           Case{"level only, any rarity and type", Photo(3, PhotoType::OTHER), 0, LvType::Unspecified, true},
           Case{"level only never takes ★5", Photo(5), 0, LvType::Unspecified, false},
           Case{"★5 with every rarity bit", Photo(5), Rarity, LvType::Unspecified, false},
           Case{"rarity bit of another rarity", Photo(2), S1 | S3, LvType::Invaid, false},
           Case{"its rarity bit, no level chosen", Photo(2), S2, LvType::Invaid, true},
           Case{"level 1 only, at level 1", Photo(1), S1, LvType::Lv1Only, true},
           Case{"level 1 only, at level 2", Photo(1, PhotoType::PARAMETER, 2), S1, LvType::Lv1Only, false},
           Case{"type Status takes PARAMETER", Photo(4), Status, LvType::Invaid, true},
           Case{"type Status leaves ABILITY", Photo(4, PhotoType::ABILITY), Status, LvType::Invaid, false},
           Case{"type Ability takes ABILITY", Photo(4, PhotoType::ABILITY), S4 | Ability, LvType::Invaid, true},
           Case{"type Other takes OTHER", Photo(3, PhotoType::OTHER), Other, LvType::Invaid, true},
           Case{"type Other leaves PARAMETER", Photo(3), Other, LvType::Invaid, false},
           Case{"locked", locked, Rarity, LvType::Unspecified, false},
           Case{"in use", inUse, Rarity, LvType::Unspecified, false},
           Case{"forbidden to sell", forbidden, Rarity, LvType::Unspecified, false},
       }) {
    EXPECT_EQ(IsSelectedByConditions(c.photo, c.category, c.lv), c.selected) << c.what;
  }
  // Category 0 with LvType::Invaid means that nothing was chosen; a level alone or a single
  // category bit is already a condition.
  EXPECT_FALSE(HasConditions(0, LvType::Invaid));
  EXPECT_TRUE(HasConditions(0, LvType::Lv1Only));
  EXPECT_TRUE(HasConditions(S1, LvType::Invaid));
  // A group without a bit is filled with its whole mask before matching. Status has no rarity bit
  // and so gains Rarity; S2 has no type bit and so gains Type.
  EXPECT_EQ(WorkingMask(Status), Status | Rarity);
  EXPECT_EQ(WorkingMask(S2), S2 | Type);
}

// The first flag adds the rarity line and the second the growth line. Each warning brings its own
// line break in front, so the text never ends in an empty line.
TEST(PhotoSellRulesTest, TheConfirmationWarnsOfRarityBeforeGrowth) {
  EXPECT_EQ(SaleMessage(false, false), "要整理（販售）嗎?");
  EXPECT_EQ(SaleMessage(true, true),
            "要整理（販售）嗎?\n<size=22><color=#FF0000FF>※包含★3以上的相片※</color></size>\n"
            "<size=22><color=#FF0000FF>※包含已成長的相片※</color></size>");
  EXPECT_EQ(SaleMessage(false, true), "要整理（販售）嗎?\n<size=22><color=#FF0000FF>※包含已成長的相片※</color></size>");
  // Either sign of growth is enough: experience of 1 while still at level 1, or level 2 with the
  // experience left as it was.
  Candidate photo = Photo(2);
  EXPECT_FALSE(IsGrown(photo));
  photo.exp = 1;
  EXPECT_TRUE(IsGrown(photo));
  EXPECT_TRUE(IsGrown(Photo(2, PhotoType::PARAMETER, 2)));
  // Five to a row, and a full row is followed by an empty one.
  EXPECT_EQ(ConfirmRows(0), 1);
  EXPECT_EQ(ConfirmRows(4), 1);
  // The count is n / 5 + 1 in whole numbers: 4 gives 0 + 1, 5 gives 1 + 1 and 11 gives 2 + 1.
  EXPECT_EQ(ConfirmRows(5), 2);
  EXPECT_EQ(ConfirmRows(11), 3);
}

// The sale ban ranks first: a forbidden photo shows its text and no party mark even when it is in
// a party, and story changes just the wording. Next comes the lock, which disables without a text
// but keeps the party mark. A photo that is merely in a party stays enabled, and its tap offers
// the release.
TEST(PhotoSellRulesTest, EachStateHasItsMarksAndItsTap) {
  struct Case {
    bool inUse, locked, forbidden, story;
    Marks marks;
    Tap tap;
  };
  for (const Case& c : {
           Case{true, false, true, false, {true, "無法選擇", false}, Tap::Nothing},
           Case{true, false, true, true, {true, "劇情相片", false}, Tap::Nothing},
           Case{true, true, false, false, {true, std::nullopt, true}, Tap::Nothing},
           Case{true, false, false, false, {false, std::nullopt, true}, Tap::OfferRelease},
           Case{false, true, false, false, {true, std::nullopt, false}, Tap::Nothing},
           Case{false, false, true, false, {true, "無法販賣", false}, Tap::Nothing},
           Case{false, false, true, true, {true, "劇情相片", false}, Tap::Nothing},
           Case{false, false, false, false, {false, std::nullopt, false}, Tap::Toggle},
       }) {
    Candidate photo = Photo(2);
    photo.inUse = c.inUse;
    photo.locked = c.locked;
    photo.forbidden = c.forbidden;
    photo.story = c.story;
    const Marks marks = MarksFor(photo);
    // The cases carry no description, so the four flags are printed to tell which row failed.
    const std::string what = testing::PrintToString(std::tuple(c.inUse, c.locked, c.forbidden, c.story));
    EXPECT_EQ(marks.disabled, c.marks.disabled) << what;
    EXPECT_EQ(marks.disabledText, c.marks.disabledText) << what;
    EXPECT_EQ(marks.party, c.marks.party) << what;
    EXPECT_EQ(TapOn(photo, false), c.tap) << what;
  }
  // A selected photo that was locked meanwhile is only taken out.
  Candidate locked = Photo(2);
  // The fifth row above has the same locked photo unselected, and its tap does nothing. Being
  // selected is what turns the tap into Deselect, so a lock cannot trap a photo in the selection.
  locked.locked = true;
  EXPECT_EQ(TapOn(locked, true), Tap::Deselect);
}

}  // namespace
