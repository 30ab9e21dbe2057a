// The large event map's rules, on cases worked out by hand.
#include "event/large_scale/large_scale_rules.h"

#include <gmock/gmock.h>

#include "data/mst/mst_event.h"
#include "net/protocol/quest.h"

namespace {

using namespace LargeScaleRules;

// Only names made of "Route" and a digit count as groups, so "Line" and "RouteA" drop out of the
// result. The sort must be stable: Route12, Route1 and Route1b share the key 1 and come out in the
// order they went in.
TEST(LargeScaleRulesTest, RouteGroupsGoByTheirFirstDigitOnlyAndKeepTheirOrderWithinIt) {
  EXPECT_THAT(SortRouteGroups({"Route3", "Route12", "Line", "Route1", "Route1b", "RouteA", "Route0"}),
              testing::ElementsAre("Route0", "Route12", "Route1", "Route1b", "Route3"));
  // One digit is read, not the whole number, which is why Route12 stands before Route3.
  EXPECT_EQ(RouteSortKey("Route12"), 1);
  // The prefix is matched with its case, and the digit after it is required.
  EXPECT_FALSE(IsRouteGroupName("route1"));
  EXPECT_FALSE(IsRouteGroupName("Route"));
}

TEST(LargeScaleRulesTest, AnAnchorIsNumberedByTheSecondPartOfItsName) {
  struct Case {
    std::string_view name;
    std::optional<int> number;
  };
  // The number is read from the part between the first and the second underscore: "Point_12_b"
  // gives 12, and in "3_01" the leading 3 is passed over.
  const Case kCases[] = {
      {"Island_07", 7},
      {"Point_12_b", 12},
      {"Map_003", 3},
      {"3_01", 1},
      // Under two digits after an underscore, or with one part only, no point.
      {"Island_7", std::nullopt},
      {"Island07", std::nullopt},
      {"Island_", std::nullopt},
      // Two digits after a later underscore still make an anchor, but its number must be decimal.
      {"Isle_a_05", std::nullopt},
  };
  for (const Case& row : kCases) EXPECT_EQ(AnchorNumber(row.name), row.number) << row.name;
  // The point's number is padded to three digits and never cut, so 7 becomes 007 while 1234 keeps
  // its four; the chapter goes in as it is.
  EXPECT_EQ(PointIconPath(5006, 7), "Texture2D/EventMap_PointIcon/5006/event_mapicon_5006_007");
  EXPECT_EQ(PointIconPath(5006, 1234), "Texture2D/EventMap_PointIcon/5006/event_mapicon_5006_1234");
}

TEST(LargeScaleRulesTest, TheTimeLockComesFirstThenThePaidKeyThenTheFreeOne) {
  struct Case {
    bool time, item, paid;
    LockReason reason;
  };
  // The paid flag only tells which key an item lock needs. Alone, as in the fifth row, it locks
  // nothing.
  const Case kCases[] = {{true, true, true, LockReason::kTime},     {true, false, false, LockReason::kTime},
                         {false, true, true, LockReason::kPaidKey}, {false, true, false, LockReason::kFreeKey},
                         {false, false, true, LockReason::kNone},   {false, false, false, LockReason::kNone}};
  for (const Case& row : kCases) {
    const QuestUIMapInfo info{.isLockByTime = row.time, .isLockByItem = row.item, .isPaidOpenItem = row.paid};
    EXPECT_EQ(LockReasonOf(info), row.reason) << row.time << row.item << row.paid;
  }
}

TEST(LargeScaleRulesTest, TheLayersStayInTheRangeAndTheOffsetWinsWhereTheBoundsCross) {
  struct Case {
    Vec3 pos;
    glm::ivec2 range;
    float safeX;
    Vec2 offset;
    Vec3 adjusted;
  };
  // In the second row x stops at -(1280 - 90) = -1190 and y at the range's height, 1760. The z of
  // 2 in the first row passes through untouched. In the last row the offset's y of 450 wins
  // although the range is only 400 high.
  const Case kCases[] = {
      {{-100, 300, 2}, {1280, 1760}, 90, {0, 0}, {-100, 300, 2}},
      {{-2000, 2000, 0}, {1280, 1760}, 90, {0, 0}, {-1190, 1760, 0}},
      {{50, -40, 0}, {1280, 1760}, 90, {0, 0}, {0, 0, 0}},
      // A range narrower than the mask: the offset caps x; y below the offset is raised to it.
      {{-10, 500, 0}, {60, 400}, 90, {-20, 450}, {-20, 450, 0}},
  };
  for (const Case& row : kCases) {
    const Vec3 adjusted = AdjustPosition(row.pos, row.range, row.safeX, 0, row.offset);
    EXPECT_EQ(adjusted, row.adjusted) << row.pos.x << "," << row.pos.y;
  }
  // QuestUtil's mask of 90, not the panel's 0; twice it and the box's inset on a screen with a cut-out.
  EXPECT_EQ(GetSafeAreaX(false, 44), 90);
  // Twice the mask is 180, and the inset of -44 is added to it, giving 136. Without a cut-out the
  // inset is ignored, as the 44 above shows.
  EXPECT_EQ(GetSafeAreaX(true, -44), 136);
  EXPECT_EQ(GetSafeAreaY(true), 0);
}

TEST(LargeScaleRulesTest, ADragMovesOnlyAlongTheMapsDirectionsScaledByHalfTheBackground) {
  // The drag's 50 is scaled by half the background's height over the screen's, 880 / 720, so y
  // moves by about 61.1. The drag's x is dropped because the direction's x is 0.
  EXPECT_EQ(DraggedPosition({10, 20}, {100, 50}, {0, 1}, {1280, 1760}, {1280, 720}), Vec2(10, 20 + 50 * 880.0F / 720));
  EXPECT_EQ(DraggedPosition({10, 20}, {100, 50}, {1, 0}, {2560, 720}, {1280, 720}), Vec2(110, 20));
  EXPECT_EQ(DraggedPosition({10, 20}, {100, 50}, {0, 0}, {2560, 720}, {1280, 720}), Vec2(10, 20));
  // The car in the middle of the screen: (−(cx − 640), −(cy + 360)) on the design's screen.
  EXPECT_EQ(CentredOnCar({500, -900}, {1280, 720}), Vec2(140, 540));
  // Halves rounded toward zero: 1441 is 720 and a half.
  const Vec2 odd = CentredOnCar({500, -900}, {2560, 1441});
  EXPECT_FLOAT_EQ(odd.x, 140);
  // The half of 1441 is taken as 720, so the car's y is shifted by 720 / 1441 * 720, about 359.75,
  // and not by 360. The tolerance is tight enough to tell the two apart.
  EXPECT_NEAR(odd.y, 900 - 720.0F / 1441 * 720, 1e-3);
}

TEST(LargeScaleRulesTest, TheSecondCarDrivesOnChapters1004And2004Only) {
  // The car type counts from zero, so 1 is the second car.
  EXPECT_EQ(CarTypeOf(1004), 1);
  EXPECT_EQ(CarTypeOf(2004), 1);
  EXPECT_EQ(CarTypeOf(5006), 0);
  EXPECT_EQ(CarTypeOf(1003), 0);
}

TEST(LargeScaleRulesTest, AnEventWithoutARecordScrollsUpAndDownOnTheDefaultMap) {
  // A null record is valid input here and for MapBgFilePath below: both fall back to fixed
  // defaults.
  const Settings settings = SettingsOf(nullptr);
  EXPECT_EQ(settings.mapDirection, glm::ivec2(0, 1));
  EXPECT_EQ(settings.mapRangeSize, glm::ivec2(1280, 1760));
  EXPECT_EQ(settings.mapOffset, Vec2(0, 0));
  EXPECT_EQ(settings.mapFilePath, "Gui/QuestMap/GUI_Map_Event_0001");
  EXPECT_EQ(settings.bgmFilePath, "prd_bgm0055");
  EXPECT_THAT(settings.tipsFilePath,
              testing::ElementsAre("Texture2D/Tutorial_Window/Event_Map/001/tutorial_eventmap_001_01",
                                   "Texture2D/Tutorial_Window/Event_Map/001/tutorial_eventmap_001_02",
                                   "Texture2D/Tutorial_Window/Event_Map/001/tutorial_eventmap_001_03",
                                   "Texture2D/Tutorial_Window/Event_Map/001/tutorial_eventmap_001_04"));
  EXPECT_EQ(MapBgFilePath(nullptr, QuestDynamicData{}), "Texture2D/EventMap/event_map_7008");
}

TEST(LargeScaleRulesTest, TheBackgroundIsTheLatestPictureWhoseQuestIsCleared) {
  // Each quest unlocks the picture after its own: clearing 11 brings "second" and clearing 13
  // brings "third". The first picture needs no quest, and quest 12 is not named by the record.
  const LargeEventData record(ORVFW::Mst::MstEventLargeEventData{.changemapFilepath01 = "first",
                                                                 .changemapQuest01 = 11,
                                                                 .changemapFilepath02 = "second",
                                                                 .changemapQuest02 = 13,
                                                                 .changemapFilepath03 = "third"});
  const auto progressWith = [](std::vector<int> cleared) {
    QuestDynamicData progress;
    for (const int id : {11, 12, 13}) {
      const bool clear = std::ranges::find(cleared, id) != cleared.end();
      // Uncleared quests are merged too, with a clear count of 0, so having a quest's record is
      // not enough to change the picture.
      progress.Merge({.quest_id = id, .clear_num = clear ? 1 : 0});
    }
    return progress;
  };
  EXPECT_EQ(MapBgFilePath(&record, progressWith({})), "first");
  EXPECT_EQ(MapBgFilePath(&record, progressWith({11})), "second");
  EXPECT_EQ(MapBgFilePath(&record, progressWith({11, 13})), "third");
  // Quest 11 is still uncleared here: the later picture does not wait for the earlier one.
  EXPECT_EQ(MapBgFilePath(&record, progressWith({13})), "third");
}

TEST(LargeScaleRulesTest, TheTermReadsFromTheStartToTheEndWithATrailingBlank) {
  // The last argument is the present time, which decides whether the years are written. The start
  // shows its date alone, its hour of 15 left out, while the end also shows its time.
  EXPECT_EQ(TermText(DateTime::Of(2026, 3, 1, 15), DateTime::Of(2026, 3, 15, 14, 59), DateTime::Of(2026, 3, 2)),
            "3/1 ～ 至 3/15 14:59 ");
  // A term of another year than now's says so.
  EXPECT_EQ(TermText(DateTime::Of(2026, 3, 1, 15), DateTime::Of(2026, 3, 15, 14, 59), DateTime::Of(2027, 1, 1)),
            "2026/3/1 ～ 至 2026/3/15 14:59 ");
}

}  // namespace
