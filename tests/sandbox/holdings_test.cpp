/*
 * Checks what granting, charging and editing do to a player's holdings, and what the resulting
 * Assets report. Each change runs inside Apply, which returns the changes of that one call, so a
 * test prepares its holdings in one Apply and examines the next. Refused changes surface as a
 * Refusal.
 */
#include "sandbox/rules/holdings.h"

#include "data/item/item_def.h"
#include "tests/sandbox/sandbox_test.h"

namespace sandbox {
namespace {

using namespace ItemDef;
using testing::ElementsAre;
using testing::Pair;

constexpr int kChara = 1;
constexpr int kPhoto = 2001;

class HoldingsTest : public SandboxTest {
 protected:
  HoldingsTest() {
    Register();
    // Keeps the player's record and empties all else that registration gave. The tests rely on
    // this: photo ids start at 1, and the character is not yet held.
    Apply([](Call& call) { call.GetHoldings() = {.player = call.GetHoldings().player}; });
  }

  // Only for calls that changed an item, since value() throws when the list is absent.
  static auto Stacks(const Assets& assets) {
    return Select(assets.update_item_list.value(),
                  [](const Item& item) { return std::pair(item.item_id, item.item_num); });
  }
};

TEST_F(HoldingsTest, StonesArePaidFreeOnesFirstAndReportedAsTotals) {
  Apply([](Call& call) {
    Grant(call, ITEM_ID_STONE_UNION, 30);
    Grant(call, ITEM_ID_STONE_CHARGE, 100);
    Grant(call, ITEM_ID_T_COIN, 5);
  });
  // The 30 free stones go first, then 20 of the 100 charged ones, leaving 0 and 80. The coins were
  // not touched and are not reported.
  const Assets changes = Apply([](Call& call) { Charge(call, ITEM_ID_STONE_UNION, 50); });
  EXPECT_THAT(Stacks(changes), ElementsAre(Pair(ITEM_ID_STONE_FREE, 0), Pair(ITEM_ID_STONE_CHARGE, 80)));
  EXPECT_FALSE(changes.player_info || changes.update_chara_list);

  // 81 is one more than the 80 left; a negative price is refused too.
  for (const int count : {81, -1}) {
    EXPECT_THROW(Apply([&](Call& call) { Charge(call, ITEM_ID_STONE_UNION, count); }), Refusal);
  }
}

TEST_F(HoldingsTest, AStackStopsAtItsLimit) {
  const Assets changes = Apply([](Call& call) {
    // The two grants together exceed what an int can hold.
    for (int i = 0; i < 2; ++i) Grant(call, ITEM_ID_T_COIN, std::numeric_limits<int>::max());
  });
  EXPECT_THAT(Stacks(changes), ElementsAre(Pair(ITEM_ID_T_COIN, kUnlimitedStack)));
}

TEST_F(HoldingsTest, ACharacterIsHeldOnceAndEachPhotoHasItsOwnId) {
  const Assets granted = Apply([](Call& call) {
    EXPECT_TRUE(Grant(call, kChara));
    EXPECT_FALSE(Grant(call, kChara));
    EXPECT_TRUE(Grant(call, kPhoto, 3));
  });
  EXPECT_EQ(granted.update_chara_list->size(), 1);
  EXPECT_THAT(Select(*granted.update_photo_list, &Photo::photo_id), ElementsAre(1, 2, 3));

  const Assets changed = Apply([](Call& call) {
    OwnedPhoto(call, 2).level = 5;
    call.GetHoldings().photos.pop_back();
    // The refusal is caught inside the call, so the call still succeeds and reports its other
    // changes.
    EXPECT_THROW(OwnedPhoto(call, 3), Refusal);
  });
  const auto status = [](const Photo& photo) { return std::pair(photo.photo_id, photo.manage_status); };
  // Photo 2 was edited and has status 0, photo 3 was removed and has status 1, and the untouched
  // photo 1 is left out.
  EXPECT_THAT(Select(*changed.update_photo_list, status), ElementsAre(Pair(2, 0), Pair(3, 1)));
}

// A friend who joins comes as she was drawn, at level 1 and before her first wild stage, with none of its slots filled.
TEST_F(HoldingsTest, AFriendWhoJoinsComesBeforeAnyGrowth) {
  const Assets granted = Apply([](Call& call) { Grant(call, kChara); });
  ASSERT_EQ(granted.update_chara_list->size(), 1);
  const Chara& joined = granted.update_chara_list->front();
  EXPECT_EQ(joined.level, 1);
  EXPECT_EQ(joined.limit_over_num, 0);
  EXPECT_EQ(joined.promote_num, 0);
  EXPECT_THAT((std::array{joined.promote_flag00, joined.promote_flag01, joined.promote_flag02, joined.promote_flag03,
                          joined.promote_flag04, joined.promote_flag05}),
              testing::Each(0));
}

}  // namespace
}  // namespace sandbox
