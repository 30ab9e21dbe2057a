// The rules of the tree house's music, saved-layout and charge windows, on cases worked out by hand.
#include <gtest/gtest.h>

#include "treehouse/windows/machine/charge_rules.h"
#include "treehouse/windows/music/bgm_lineup.h"
#include "treehouse/windows/myset/myset_rules.h"

namespace {

using namespace treehouse;

// An entry is 0 for the room's own tune, a kind's id when its tune can be played, and the negated
// id when it is locked. Files are compared by the last part of their path, so "a" and "x/a" are
// one file. A kind with an empty path gets no entry even when it is held, as kind 3 in the first
// case.
TEST(BgmLineup, ListsEachTuneFileOnceOwnedFirstThenLocked) {
  const struct {
    const char* why;
    // Each kind is its id, its tune's path and how many the player holds.
    std::vector<TuneKind> kinds;
    std::vector<int> want;
  } cases[] = {
      {"nothing owned: the room's tune, then one locked entry for each file",
       {{1, "Sound/Bgm/a", 0}, {2, "Sound/Bgm/b", 0}, {3, "", 1}},
       {0, -1, -2}},
      {"one file on two kinds, the second owned: listed once, open, under the owned kind",
       {{1, "Sound/Bgm/a", 0}, {2, "Sound/Bgm/a", 1}},
       {0, 2}},
      {"one file on two kinds, neither owned: the first kind's locked entry", {{1, "a", 0}, {2, "x/a", 0}}, {0, -1}},
      {"two owned kinds of one file: the first", {{1, "a", 2}, {2, "a", 1}}, {0, 1}},
      {"owned tunes in master order, then the locked ones",
       {{1, "a", 0}, {2, "b", 1}, {3, "c", 1}, {4, "d", 0}},
       {0, 2, 3, -1, -4}},
      {"a piece of the room's own tune never gets an entry",
       {{1, "Sound/Bgm/prd_bgm0083", 1}, {2, "prd_bgm0083", 0}},
       {0}},
  };
  for (const auto& [why, kinds, want] : cases) EXPECT_EQ(BgmLineup(kinds), want) << why;
}

// Rows round up: 4 tunes need 2 rows and 7 need 3, while no tunes need none.
TEST(BgmLineup, ThreeTunesToARowAndTheFileIsThePathsLastPart) {
  for (const auto& [tunes, rows] : {std::pair{0, 0}, {1, 1}, {3, 1}, {4, 2}, {7, 3}})
    EXPECT_EQ(LineupRows(tunes), rows);
  EXPECT_EQ(TuneFileOf("Sound/Bgm/prd_bgm0091"), "prd_bgm0091");
  EXPECT_EQ(TuneFileOf("prd_bgm0091"), "prd_bgm0091");
}

// A bar is open while its number is at most the extra slots plus one: with 2 extra, bar 3 opens
// and bar 4 stays locked.
TEST(MysetRules, APassOpensTheSlotsAfterTheFirst) {
  for (const auto& [bar, extra, locked] :
       {std::tuple{1, 0, false}, {2, 0, true}, {2, 1, false}, {3, 2, false}, {4, 2, true}, {4, 3, false}})
    EXPECT_EQ(IsMysetLocked(bar, extra), locked) << bar << " with " << extra;
}

// The number in a pass is the extra slots it gives, so explorer (2) reaches bar 3 and starter (3)
// reaches bar 4. The second text changes with how many passes open the bar, counting those no
// longer sold, and both texts are empty when none does. Bar 2 shows a general name in place of the
// single ones.
TEST(MysetRules, ALockedSlotNamesThePassesOnSaleThatOpenIt) {
  const MysetPass explorer{"探險月票", 2, true};
  const MysetPass starter{"新手月票", 3, true};
  const MysetPass gone{"夏日月票", 3, false};
  const struct {
    int bar;
    std::vector<MysetPass> passes;
    MysetLockText want;
  } cases[] = {
      {4, {explorer, starter}, {"新手月票", "持有時有效"}},
      {3, {explorer, starter}, {"探險月票・新手月票", "任一持有時有效"}},
      // A pass that no product sells any more still counts, but is not named.
      {4, {starter, gone}, {"新手月票", "任一持有時有效"}},
      {4, {gone}, {"", "持有時有效"}},
      {4, {explorer}, {"", ""}},
      {2, {explorer, starter, gone, explorer}, {"月間通行證", "任一持有時有效"}},
  };
  for (const auto& [bar, passes, want] : cases) EXPECT_EQ(LockTextOf(bar, passes), want) << bar;
}

// The last argument tells whether the slot already holds a layout: without one, the slot's name
// stays out of the question.
TEST(MysetRules, TheQuestionsNameTheRoomAndTheSlot) {
  EXPECT_EQ(SaveQuestion("橡果之家", "未設定", false),
            (MysetQuestion{"保存", "將以【橡果之家】\n儲存\n\n確定進行嗎？"}));
  EXPECT_EQ(SaveQuestion("橡果之家", "夏天的配置", true),
            (MysetQuestion{"覆蓋保存", "【夏天的配置】已被\n將以【橡果之家】\n覆蓋存檔\n\n確定進行嗎？"}));
  EXPECT_EQ(LoadQuestion("夏天的配置"), (MysetQuestion{"讀取",
                                                       "將讀取【夏天的配置】\n並進行\n\n確定繼續嗎？\n\n"
                                                       "<color=#ff0000ff>將會覆蓋正在編輯中的配置</color>"}));
  // The load question is marked up; the names in it stay text.
  const MysetQuestion marked = LoadQuestion("<color=red>x</color>");
  // The message has a colour tag of its own with another value, so this search can only find the
  // one from the name.
  EXPECT_EQ(marked.message.find("<color=red>"), std::string::npos);
  EXPECT_EQ(SaveTimeText(DateTime::Of(2026, 6, 10, 9, 5)), "儲存時間：2026/06/10　09:05");
}

// Hours are neither padded nor turned into days. The bracket shows the fuels' full time, even
// where it is more than what remains: 900 seconds against 600 still reads 15 minutes.
TEST(ChargeRules, TheClockCountsHoursOnAndTellsWhatTheFuelsTakeOff) {
  EXPECT_EQ(ClockText(0), "0:00:00");
  EXPECT_EQ(ClockText(600), "0:10:00");
  EXPECT_EQ(ClockText(3661), "1:01:01");
  EXPECT_EQ(ClockText(26 * 3600), "26:00:00");
  EXPECT_EQ(RemainingText(600, 0), "0:10:00");
  EXPECT_EQ(RemainingText(600, 900), "0:10:00<size=18> (-0:15:00)</size>");
}

TEST(ChargeRules, FuelsTakeOffTheirMinutesAndTheGaugesFollow) {
  const MstRows<MstMasterRoomFuelData> fuels{Share(MstMasterRoomFuelData{30791, 5}),
                                             Share(MstMasterRoomFuelData{30792, 15})};
  const std::vector<Protocol::UseItem> chosen{{30791, 2}, {30792, 1}, {30799, 4}};
  // Two of 5 minutes and one of 15 make 25 minutes, or 1500 seconds; 30799 has no fuel row.
  EXPECT_EQ(ChargeSeconds(chosen, fuels), (2 * 5 + 15) * 60) << "an item that is no fuel takes nothing";

  // 8 hours a battery, 10 minutes left.
  const ChargeGauges none = GaugesOf(600, 0, 480);
  // The cycle comes in minutes and the time left in seconds, so 480 becomes 28800 and the gauge is
  // the share already done.
  EXPECT_FLOAT_EQ(none.gage, 1 - 600.0F / 28800);
  EXPECT_FLOAT_EQ(none.gageUp, none.gage);
  const ChargeGauges some = GaugesOf(600, 300, 480);
  EXPECT_FLOAT_EQ(some.gageUp, 1 - 300.0F / 28800);
  EXPECT_GT(some.gageUp, some.gage);
  EXPECT_FLOAT_EQ(GaugesOf(600, 900, 480).gageUp, 1) << "never above full";
  // A year is 31,536,000 seconds, so a tenth of it left gives 0.9.
  EXPECT_FLOAT_EQ(GaugesOf(3'153'600, 0, 0).gage, 0.9F) << "a machine without a cycle shows a year";

  // The question comes only when the fuels take off more than remains; an exact match wastes
  // nothing and does not ask.
  EXPECT_TRUE(AsksCarryOver(600, 900));
  EXPECT_FALSE(AsksCarryOver(600, 300));
  EXPECT_FALSE(AsksCarryOver(600, 600));
}

}  // namespace
