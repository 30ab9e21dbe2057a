/*
 * Checks the rules for putting photos into a character's pockets: which pockets refuse a touched
 * photo, why a photo in the list is refused, and what a pair of touches does to the pockets.
 * PocketMarks and ListMarkReason judge the same limits from two sides, at most two photos of a
 * type and one of a card, and give the text to show. SelectPhotoIcon judges none of this itself;
 * it takes the refusal as the textDisable flag of a touch and edits the list of dataIds in place,
 * where 0 is an empty pocket.
 */
#include "data/photo/photo_pocket_rules.h"

#include <gmock/gmock.h>

#include "data/photo/photo_util.h"

namespace PhotoPocketRules {
namespace {

using PhotoDef::Type;
using testing::ElementsAre;
using testing::ElementsAreArray;

// Stands for an empty pocket and also for the remove entry of the list.
const PocketPhoto kNone{};
const PocketPhoto kParam1{11, 2001, Type::PARAMETER};
const PocketPhoto kParam2{12, 2004, Type::PARAMETER};
const PocketPhoto kParam3{13, 2009, Type::PARAMETER};
const PocketPhoto kAbility1{21, 2002, Type::ABILITY};
const PocketPhoto kAbility2{22, 2003, Type::ABILITY};
const PocketPhoto kAbility3{23, 2005, Type::ABILITY};
// Another photo of kAbility1's card: the dataId differs and the card id is the same, which is what
// the rule against two of one card looks at.
const PocketPhoto kAbility1Copy{24, 2002, Type::ABILITY};
const PocketPhoto kOther{31, 9001, Type::OTHER};
const PocketPhoto kOwnBond{51, 5001, Type::ABILITY, true};
const PocketPhoto kOthersBond{52, 5002, Type::ABILITY, true};
// Her bond photo is named by card id, so kOwnBond is hers and kOthersBond is not. The fourth
// pocket is closed, which is why most looks below end in L.
const PocketOwner kOwner{.real = true, .bondPhotoId = 5001, .open = {true, true, true, false}};

// One letter a pocket: A highlighted, - plain, X disabled with the reason, L locked.
std::string Look(const std::vector<PocketMark>& marks) {
  std::string look;
  for (const PocketMark& mark : marks) {
    // The order decides when several flags are set. A closed pocket that also gives a reason shows
    // X, not L, and a disabled image without a reason does not count as X.
    look += mark.active ? 'A' : mark.disabledImage && !mark.reason.empty() ? 'X' : mark.locked ? 'L' : '-';
  }
  return look;
}

TEST(PhotoPocketRulesTest, AListPhotoMarksThePocketsThatRefuseIt) {
  const struct {
    const char* what;
    PocketPhoto touched;
    std::vector<PocketPhoto> pockets;
    std::string look;
    const char* reason;  // Of the first disabled pocket.
  } cases[] = {
      {"a third of its type", kAbility3, {kAbility1, kAbility2, kNone, kNone}, "AAXX", PhotoUtil::PhotoTypeText},
      {"a copy of a held card", kAbility1Copy, {kNone, kAbility1, kNone, kNone}, "XAXX", PhotoUtil::SamePhotoText},
      {"an OTHER photo", kOther, {kAbility1, kNone, kNone, kNone}, "XXXX", PhotoUtil::NoSelectedText},
      {"another's bond photo", kOthersBond, {kNone, kNone, kNone, kNone}, "XXXX", PhotoUtil::FriendsText},
      {"her bond photo beside one of its type", kOwnBond, {kAbility1, kNone, kNone, kNone}, "---L", ""},
      {"her bond photo beside two of its type",
       kOwnBond,
       {kAbility1, kAbility2, kNone, kNone},
       "AAXX",
       PhotoUtil::PhotoTypeText},
      {"a photo that fits", kParam1, {kAbility1, kAbility2, kNone, kNone}, "AAAL", ""},
      {"a photo beside another's bond photo", kParam1, {kOthersBond, kNone, kNone, kNone}, "AAAL", ""},
      {"her bond photo beside another's", kOwnBond, {kOthersBond, kNone, kNone, kNone}, "X--L", PhotoUtil::FriendsText},
  };
  // A pocket accepts a photo if the limits hold after the exchange. With two ABILITY photos held,
  // a third may only replace one of them, so those two pockets light up and the empty ones refuse.
  // Her own bond photo lights nothing while it fits, so each pocket keeps its own look, and
  // another's bond photo then shows its reason.
  for (const auto& [what, touched, pockets, look, reason] : cases) {
    const std::vector<PocketMark> marks = PocketMarks(touched, pockets, kOwner);
    EXPECT_EQ(Look(marks), look) << what;
    // Looks at the reason alone, so a row that expects an empty text also proves that no
    // highlighted pocket carries one.
    const auto disabled = std::ranges::find_if(marks, [](const PocketMark& m) { return !m.reason.empty(); });
    EXPECT_EQ(disabled == marks.end() ? "" : disabled->reason, reason) << what;
  }
}

TEST(PhotoPocketRulesTest, ClosedPocketsAndOthersBondPhotosKeepTheirLook) {
  const std::vector<PocketMark> marks = PocketMarks(kParam1, {kOthersBond, kNone, kNone, kAbility1}, kOwner);
  // The highlight hides the bond photo's reason; the closed pocket's photo is not yet released.
  EXPECT_TRUE(marks.at(0).active);
  EXPECT_TRUE(marks.at(3).locked && marks.at(3).disabledImage && marks.at(3).notYetReleased);
  // Her bond photo fits here and so lights no pocket, which leaves the look of the pockets
  // themselves to be checked.
  const std::vector<PocketMark> plain = PocketMarks(kOwnBond, {kOthersBond, kOwnBond, kNone, kOwnBond}, kOwner);
  EXPECT_TRUE(plain.at(0).noFormation);
  EXPECT_FALSE(plain.at(1).disabledImage);  // Her own, in an open pocket.
  EXPECT_TRUE(plain.at(3).disabledImage);   // Her own, in a closed one.
  // A default owner has no open pocket, so even a photo that would fit finds nothing to light up.
  const std::vector<PocketMark> empty = PocketMarks(kParam1, {kNone, kNone, kNone, kNone}, PocketOwner{});
  EXPECT_EQ(Look(empty), "LLLL");
}

TEST(PhotoPocketRulesTest, AListPhotoShowsWhyItIsRefused) {
  // This set is full for PARAMETER and has room for one more ABILITY; the next one is the reverse.
  const std::vector<PocketPhoto> twoParams{kParam1, kParam2, kAbility1, kNone};
  const std::vector<PocketPhoto> twoAbilities{kParam1, kAbility1, kAbility2, kNone};
  const struct {
    const char* what;
    PocketPhoto listed;
    // Without a value no pocket is chosen, and only refusals that hold for every pocket are given.
    // kNone is a chosen empty pocket, where the photo would be added; any other value is the photo
    // it would replace. So kParam3 is refused for kAbility1, which would make three PARAMETER
    // photos, but not for kParam1, where there are still two.
    std::optional<PocketPhoto> selected;
    std::vector<PocketPhoto> pockets;
    std::string reason;
  } cases[] = {
      {"an OTHER photo", kOther, std::nullopt, twoParams, PhotoUtil::NoSelectedText},
      {"another's bond photo", kOthersBond, std::nullopt, twoParams, PhotoUtil::FriendsText},
      {"her own bond photo", kOwnBond, std::nullopt, twoParams, ""},
      {"a third PARAMETER while nothing is chosen", kParam3, std::nullopt, twoParams, ""},
      {"a third PARAMETER for an empty pocket", kParam3, kNone, twoParams, PhotoUtil::PhotoTypeText},
      {"a second ABILITY for an empty pocket", kAbility3, kNone, twoParams, ""},
      {"another's bond photo for an empty pocket", kOthersBond, kNone, twoAbilities, PhotoUtil::FriendsText},
      {"a PARAMETER for an ABILITY, two held", kParam3, kAbility1, twoParams, PhotoUtil::PhotoTypeText},
      {"a PARAMETER for a PARAMETER, two held", kParam3, kParam1, twoParams, ""},
      {"an ABILITY for a PARAMETER, two held", kAbility3, kParam1, twoAbilities, PhotoUtil::PhotoTypeText},
      {"an ABILITY for an ABILITY, two held", kAbility3, kAbility1, twoAbilities, ""},
      {"a copy of a held card for an empty pocket", kAbility1Copy, kNone, twoParams, PhotoUtil::SamePhotoText},
      {"a copy of a held card for that card", kAbility1Copy, kAbility1, twoParams, ""},
      {"a copy of a held card for another", kAbility1Copy, kParam1, twoParams, PhotoUtil::SamePhotoText},
      {"a held photo itself", kAbility1, kNone, twoParams, ""},
      {"the remove entry", kNone, kNone, twoParams, ""},
  };
  // Another's bond photo is reported before the type limit: with two ABILITY photos held both
  // apply, and FriendsText is expected. A photo already in a pocket is not refused as its own
  // copy.
  for (const auto& [what, listed, selected, pockets, reason] : cases) {
    EXPECT_EQ(ListMarkReason(listed, selected, pockets, kOwner), reason) << what;
  }
}

PhotoSelection Pocket(int index, const std::vector<std::int64_t>& list, bool textDisable = false) {
  // Takes the dataId from the list at the moment of the call, so the selection matches the pocket
  // only until the list changes.
  return {.type = FrameType::DECK, .pocket = index, .photo = {.dataId = list.at(index)}, .textDisable = textDisable};
}
// A dataId of 0 makes this the remove entry.
PhotoSelection Listed(std::int64_t dataId, bool textDisable = false) {
  return {.type = FrameType::RESERVE, .photo = {.dataId = dataId}, .textDisable = textDisable};
}

TEST(PhotoPocketRulesTest, TwoTouchesPlaceSwapOrEmptyPockets) {
  const std::vector<std::int64_t> held{11, 12, 0, 0};
  const struct {
    const char* what;
    std::vector<std::int64_t> pockets;
    std::optional<PhotoSelection> old;
    PhotoSelection next;
    std::vector<std::int64_t> after;
    bool changed;
    int pocketIndex;
  } cases[] = {
      {"one pocket twice", held, Pocket(0, held), Pocket(0, held), held, false, -1},
      {"two pockets swap", held, Pocket(0, held), Pocket(2, held), {0, 12, 11, 0}, true, 2},
      {"a pocket, then the remove entry", held, Pocket(0, held), Listed(0), {0, 12, 0, 0}, true, 0},
      {"an empty pocket, then the remove entry", held, Pocket(2, held), Listed(0), held, false, 2},
      {"a pocket, then its own photo", held, Pocket(0, held), Listed(11), held, false, 0},
      {"a photo of another pocket moves", held, Pocket(3, held), Listed(11), {0, 12, 0, 11}, true, 3},
      {"a pocket, then a refused photo", held, Pocket(2, held), Listed(21, true), held, false, 2},
      {"a photo, then a refusing pocket", held, Listed(21), Pocket(2, held, true), held, false, 2},
      {"a photo is placed", held, Pocket(2, held), Listed(21), {11, 12, 21, 0}, true, 2},
      {"a photo replaces another", held, Listed(21), Pocket(1, held), {11, 21, 0, 0}, true, 1},
      {"a held photo moves though its pocket was marked",
       held,
       Pocket(2, held),
       Listed(11, true),
       {0, 12, 11, 0},
       true,
       2},
      {"a tutorial's photo is real", {-5, 0, 0, 0}, Pocket(0, {-5, 0, 0, 0}), Listed(0), {0, 0, 0, 0}, true, 0},
  };
  for (const auto& [what, pockets, old, next, after, changed, pocketIndex] : cases) {
    // The touch edits the list in place, so each case works on its own copy.
    std::vector<std::int64_t> list = pockets;
    // The callback does nothing, so a photo that moves must be cleared from its old pocket by the
    // call itself: 11 touched for pocket 3 gives 0, 12, 0, 11. A refusal stops a new photo such as
    // 21, but not one already held. Only 0 means empty; -5 is a photo that can be removed.
    const PhotoTouch touch = SelectPhotoIcon(next, old, list, [](std::int64_t) {});
    EXPECT_THAT(list, ElementsAreArray(after)) << what;
    EXPECT_EQ(touch.changed, changed) << what;
    EXPECT_EQ(touch.pocketIndex, pocketIndex) << what;
    // A second touch ends the pair whether or not it changed anything, so no choice may be left
    // over.
    EXPECT_FALSE(touch.selection) << what;
    EXPECT_TRUE(touch.redraw) << what;
  }
}

TEST(PhotoPocketRulesTest, AFirstTouchOrAListTouchOnlyChooses) {
  std::vector<std::int64_t> list{11, 12, 0, -5};
  EXPECT_EQ(SelectPhotoIcon(Listed(12), std::nullopt, list, {}).pocketIndex, 1);
  EXPECT_EQ(SelectPhotoIcon(Listed(-5), std::nullopt, list, {}).pocketIndex, 3);
  EXPECT_EQ(SelectPhotoIcon(Listed(99), std::nullopt, list, {}).pocketIndex, -1);
  // The remove entry belongs to no pocket, although pocket 2 holds the same 0.
  EXPECT_EQ(SelectPhotoIcon(Listed(0), std::nullopt, list, {}).pocketIndex, -1);
  EXPECT_EQ(SelectPhotoIcon(Pocket(2, list), std::nullopt, list, {}).pocketIndex, 2);
  // With two different list photos in a row the choice passes to the later one, and the pockets
  // need no redraw. Touching the same one twice drops the choice.
  const PhotoTouch moved = SelectPhotoIcon(Listed(22), Listed(21), list, {});
  ASSERT_TRUE(moved.selection);
  EXPECT_EQ(moved.selection->photo.dataId, 22);
  EXPECT_FALSE(moved.redraw);
  EXPECT_FALSE(SelectPhotoIcon(Listed(21), Listed(21), list, {}).selection);
  EXPECT_THAT(list, ElementsAre(11, 12, 0, -5));
}

TEST(PhotoPocketRulesTest, APlacedPhotoLeavesEveryOtherPocketOfTheParty) {
  std::vector<std::int64_t> mine{11, 0, 0, 0};
  std::vector<std::int64_t> hers{21, 22, 0, 0};
  const auto resign = [&](std::int64_t id) {
    for (auto* pockets : {&mine, &hers}) std::ranges::replace(*pockets, id, std::int64_t{0});
  };
  // resign has to run before 22 is written. It clears that id from both lists, mine included, so
  // run afterwards it would empty the pocket just filled and leave 11, 0, 0, 0.
  SelectPhotoIcon(Listed(22), Pocket(1, mine), mine, resign);
  EXPECT_THAT(mine, ElementsAre(11, 22, 0, 0));
  EXPECT_THAT(hers, ElementsAre(21, 0, 0, 0));
}

TEST(PhotoPocketRulesTest, CountsAddUp) {
  // Starts at 1 to show that the counts are added to what is passed in, not reset. The OTHER photo
  // and the empty pocket add to neither.
  int parameters = 1;
  int abilities = 0;
  GetEquipPhotoCount({kParam1, kAbility1, kOther, kNone}, parameters, abilities);
  EXPECT_EQ(std::pair(parameters, abilities), std::pair(2, 1));
}

}  // namespace
}  // namespace PhotoPocketRules
