/*
 * Checks the home room's rules that need no running scene: plain values go into static functions
 * and the results are compared directly. The cases cover the hours of the day, edits of the
 * furniture map, the scaling of drags, how the first characters come in, and which turn suits a
 * camera angle. In the furniture maps the key is a place and the value the piece on it, with 0 for
 * an empty place. The longer cases are tables whose loop prints the failing row's input, and no
 * test leaves state behind for another.
 */
#include <gtest/gtest.h>

#include "home/chara/camera_turn.h"
#include "home/chara/home_chara_ctrl.h"
#include "home/chara/room_routes.h"
#include "home/furniture/furniture_edits.h"
#include "render/stage/stage_time.h"

namespace {

using Map = FurnitureEdits::Map;
using Category = HomeFurnitureStatic::Category;

TEST(StageTime, TheTimeZonesBeginAtFiveEightSeventeenAndNineteen) {
  // The rows stand in pairs on both sides of a border, so 4:59 still gives 4 and 5:00 gives 1.
  // Type 4 runs across midnight, which is why it both opens and closes the table.
  for (const auto& [hour, minute, type] : {std::tuple{0, 0, 4},
                                           {4, 59, 4},
                                           {5, 0, 1},
                                           {7, 59, 1},
                                           {8, 0, 2},
                                           {16, 59, 2},
                                           {17, 0, 3},
                                           {18, 59, 3},
                                           {19, 0, 4},
                                           {23, 59, 4}})
    EXPECT_EQ(StageTime::GetStageType(DateTime::Of(2026, 6, 10, hour, minute)), type) << hour << ":" << minute;
}

TEST(StageTime, TheStageDayBeginsWithTheMorning) {
  // The number is the year times 1000 plus the day of the year: June 10 is 151 + 10 = 161, so
  // 2026161. It holds through the night until 5:00 on June 11.
  EXPECT_EQ(StageTime::GetStageTime(DateTime::Of(2026, 6, 10, 23)), 2026161);
  EXPECT_EQ(StageTime::GetStageTime(DateTime::Of(2026, 6, 11, 4, 59)), 2026161);
  EXPECT_EQ(StageTime::GetStageTime(DateTime::Of(2026, 6, 11, 5)), 2026162);
  // Before the first morning of a year, the day is still the last of the year before.
  EXPECT_EQ(StageTime::GetStageTime(DateTime::Of(2025, 1, 1, 3)), 2024366);
}

TEST(FurnitureEdits, APieceMovedOntoAnotherSwapsThem) {
  Map map{{1, 11}, {2, 12}, {3, 0}};
  // Piece 11 stands at place 1, so 12, which it pushes out of place 2, goes back to place 1. The
  // result tells whether the map changed.
  EXPECT_TRUE(FurnitureEdits::Place(map, 2, 11));
  EXPECT_EQ(map, (Map{{3, 0}, {1, 12}, {2, 11}}));
  // Where it stands already nothing changes.
  EXPECT_FALSE(FurnitureEdits::Place(map, 2, 11));
}

TEST(FurnitureEdits, APieceFromNowhereOrTheRemovalReplacesThePlace) {
  Map map{{1, 11}};
  // Piece 21 stood at no place, so there is nowhere to send 11 and it drops out of the map.
  EXPECT_TRUE(FurnitureEdits::Place(map, 1, 21));
  EXPECT_EQ(map, (Map{{1, 21}}));
  EXPECT_TRUE(FurnitureEdits::Place(map, 3, HomeFurnitureMapping::NONE_FURNITURE_ID));
  EXPECT_EQ(map, (Map{{1, 21}, {3, 0}}));
  // A piece moved away from a place that nothing takes leaves it empty.
  EXPECT_TRUE(FurnitureEdits::Place(map, 4, 21));
  // Place 1 loses its entry instead of keeping a 0, because place 4 held nothing to send back.
  EXPECT_EQ(map, (Map{{3, 0}, {4, 21}}));
}

TEST(FurnitureEdits, ASaveSendsOnlyWhatDiffers) {
  const Map saved{{1, 11}, {2, 12}, {3, 13}};
  EXPECT_TRUE(FurnitureEdits::Changes(saved, saved).empty());
  // The swap of two chairs is one list with both places.
  EXPECT_EQ(FurnitureEdits::Changes({{1, 12}, {2, 11}, {3, 13}}, saved), (Map{{1, 12}, {2, 11}}));
  // A place that the working map dropped is emptied; an empty place stays an entry of its own.
  EXPECT_EQ(FurnitureEdits::Changes({{1, 11}, {2, 12}}, saved), (Map{{3, 0}}));
  // A missing key and a 0 are different here: place 8 is sent although the saved map has no piece
  // there.
  EXPECT_EQ(FurnitureEdits::Changes({{1, 11}, {2, 12}, {3, 13}, {8, 0}}, saved), (Map{{8, 0}}));
}

TEST(FurnitureEdits, PiecesThatCannotBeShownLeaveTheirPlacesEmpty) {
  // A piece must be in both lists to be shown. 12 is missing from the last list and 13 from the
  // one before it, and their places stay as keys with 0.
  EXPECT_EQ(FurnitureEdits::Shown({{1, 11}, {2, 12}, {3, 13}}, {11, 12}, {11, 13}), (Map{{1, 11}, {2, 0}, {3, 0}}));
}

TEST(FurnitureEdits, TheBondBonusIsWrittenAsAPercentage) {
  // Zeros at the end are cut and inner ones kept: 150 gives 1.5, but 105 gives 1.05.
  for (const auto& [hundredths, text] :
       {std::pair{150, "1.5"}, {105, "1.05"}, {100, "1"}, {5, "0.05"}, {0, "0"}, {1234, "12.34"}})
    EXPECT_EQ(FurnitureEdits::Percent(hundredths), text) << hundredths;
}

TEST(HomeCharaCtrl, DragsAreScaledToTheReferenceScreen) {
  // Against 1280 by 720, a narrower screen scales by its width and a wider one by its height: on
  // 1024 by 768 a drag of 10 becomes 12.5. The upright 720 by 1280 keeps a scale of 1.
  for (const auto& [screen, scale] : {std::pair{Vec2(1024, 768), 1280.0F / 1024},
                                      {Vec2(2400, 1080), 720.0F / 1080},
                                      // Just wider than the reference: the height sets the scale.
                                      {Vec2(1840, 1000), 720.0F / 1000},
                                      {Vec2(1280, 720), 1.0F},
                                      {Vec2(720, 1280), 1.0F}})
    EXPECT_FLOAT_EQ(HomeCharaCtrl::deltaPosition({10, 0}, screen).x, 10 * scale) << screen.x << "x" << screen.y;
}

// Until the room is set up, residents and walkers up to three stand at once; a flyer crossing the room is not one of
// them, so the walker after her still stands straight at her furniture.
TEST(HomeCharaCtrl, TheFirstThreeInTheRoomCountNoFlyer) {
  using enum CharaCtrl::Kind;
  const auto room = [](std::initializer_list<CharaCtrl::Kind> kinds) {
    std::vector<Shared<CharaCtrl>> list;
    for (const CharaCtrl::Kind kind : kinds) {
      list.push_back(MakeShared<CharaCtrl>());
      list.back()->typ = kind;
    }
    return list;
  };
  // Residents and walkers are added up, and from three on she comes in on her own. One resident
  // with a flyer and a walker makes two, so false; with two walkers it makes three, so true. Once
  // isSetup is true the count no longer matters.
  const struct {
    bool isSetup;
    std::vector<Shared<CharaCtrl>> residents;
    std::vector<Shared<CharaCtrl>> movers;
    bool onHerOwn;
  } cases[] = {
      {false, room({kAtSpot}), room({}), false},
      {false, room({kAtSpot}), room({kFlyer}), false},
      {false, room({kAtSpot}), room({kWalker}), false},
      {false, room({kAtSpot}), room({kFlyer, kWalker}), false},
      {false, room({kAtSpot}), room({kWalker, kWalker}), true},
      {false, room({kAtFurniture}), room({kWalker, kFlyer, kWalker}), true},
      {false, room({kInGroup, kInGroup}), room({kFlyer}), false},
      {false, room({kInGroup, kInGroup, kInGroup}), room({}), true},
      {true, room({kAtSpot}), room({}), true},
  };
  for (const auto& [isSetup, residents, movers, onHerOwn] : cases) {
    EXPECT_EQ(HomeCharaCtrl::ComesInOnHerOwn(isSetup, residents, movers), onHerOwn)
        << isSetup << " " << residents.size() << " residents, " << movers.size() << " moving";
  }
}

TEST(RoomRoutes, CarpetsAndUnknownPlacesLeadNowhere) {
  EXPECT_TRUE(RoomRoutes::ChangeCategory(Category::CARPET).empty());
  EXPECT_TRUE(RoomRoutes::ChangeCategory(Category::INVALID).empty());
  // The vectors are compared in order, so STORAGE has to come before ORNAMENT.
  EXPECT_EQ(RoomRoutes::ChangeCategory(Category::INTERIOR), (std::vector{Category::STORAGE, Category::ORNAMENT}));
}

TEST(CameraTurn, TheDifferenceChoosesTheTurnMotion) {
  using enum CharaMotionDefine::ActKey;
  // The rows sit next to the borders: 50 needs no turn, 51 and 150 a half turn, 151 a full one.
  // For a half turn yo has the opposite sign to yd, while a full turn gives -180 on both sides.
  for (const auto& [yd, walking, flying, yo] :
       {std::tuple{-151.0F, H_HOM_LEFT_FULL_TURN, H_HOM_FLY_LEFT_FULL_TURN, -180.0F},
        {-150.0F, H_HOM_LEFT_HALF_TURN, H_HOM_FLY_LEFT_HALF_TURN, 90.0F},
        {-51.0F, H_HOM_LEFT_HALF_TURN, H_HOM_FLY_LEFT_HALF_TURN, 90.0F},
        {51.0F, H_HOM_RIGHT_HALF_TURN, H_HOM_FLY_RIGHT_HALF_TURN, -90.0F},
        {150.0F, H_HOM_RIGHT_HALF_TURN, H_HOM_FLY_RIGHT_HALF_TURN, -90.0F},
        {151.0F, H_HOM_RIGHT_FULL_TURN, H_HOM_FLY_RIGHT_FULL_TURN, -180.0F}}) {
    EXPECT_EQ(CameraTurn::TurnFor(yd, false).motion, walking) << yd;
    EXPECT_EQ(CameraTurn::TurnFor(yd, true).motion, flying) << yd;
    EXPECT_EQ(CameraTurn::TurnFor(yd, false).yo, yo) << yd;
  }
  for (const float yd : {-50.0F, 0.0F, 50.0F}) EXPECT_FALSE(CameraTurn::TurnFor(yd, false).has) << yd;
}

}  // namespace
