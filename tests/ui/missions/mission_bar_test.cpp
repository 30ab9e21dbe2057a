// One mission as a row of a list, filled from its record as the mission screen and the growth's achievements fill it:
// every fill sets every part of the row, so a row that the list reuses keeps nothing of its last mission.
#include <gmock/gmock.h>

#include "engine/templates/resources.h"
#include "tests/support/ui/shell_test.h"
#include "ui/missions/mission_bar_ctrl.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_image_ctrl.h"

namespace {

// Each test gets a fresh fixture and so a new row; only the fills within one test share a row.
class MissionRow : public ShellTest {
 protected:
  // The members below are initialised before this body runs, so the row already exists when the
  // tables are built and Init is called.
  MissionRow() {
    BuildTables();
    row.Init();
    RunFrames();
  }

  struct Shown {
    std::string text;
    std::string count;
    // Share of the gauge that is filled. A count beyond its goal still reads as 1: 15/10 expects
    // 1, not 1.5.
    float fill;
    bool countShown;
    bool gaugeShown;
    bool clearBase;
    bool clearMark;
    bool special;
    bool buttonOn;
    std::string caption;
    // Compares every field, the float exactly, so the expected fills are written as float
    // divisions such as 1.0F / 3 and not as rounded decimals.
    bool operator==(const Shown&) const = default;
    // GoogleTest finds this by argument-dependent lookup and prints both rows in words when a
    // comparison fails.
    friend void PrintTo(const Shown& s, std::ostream* out) {
      *out << fmt::format("{} {} fill {} count {} gauge {} clear {}/{} special {} button {} {}", s.text, s.count,
                          s.fill, s.countShown, s.gaugeShown, s.clearBase, s.clearMark, s.special, s.buttonOn,
                          s.caption);
    }
  };
  // Reads the nodes under the row and not the controller, so a part that a fill leaves untouched
  // shows up with its old value. Hidden parts are read too: the gauge's fill is compared even
  // while GageAll is inactive.
  Shown Read() {
    Node& base = root.At("BaseImage"_path);
    return {.text = TextAt(base, "Txt_ItemName"),
            .count = TextAt(base, "Num_Mission"),
            .fill = base.At("GageAll/Gage"_path).Require<CguiImageCtrl>().GetImage().Fill(),
            .countShown = base.At("Num_Mission"_path).IsActive(),
            .gaugeShown = base.At("GageAll"_path).IsActive(),
            .clearBase = base.At("Base_Clear"_path).IsActive(),
            .clearMark = base.At("Mark_Clear"_path).IsActive(),
            .special = base.At("Mark_Special"_path).IsActive(),
            .buttonOn = base.At("Btn_Get"_path).Require<CguiButtonCtrl>().ActEnable(),
            .caption = TextAt(base, "Btn_Get/BaseImage/Txt")};
  }

  // Declaration order matters here: the panel is the parent for the prefab, and the row is looked
  // up on the prefab's root.
  Node& panel = SceneManager::CreateEmptyPanelByBaseCanvas(SceneManager::CanvasType::FRONT, "Panel");
  Node& root = Resources::Instantiate("SceneMission/GUI/Prefab/MissionListBar", panel);
  MissionBarCtrl& row = root.Require<MissionBarCtrl>();
};

TEST_F(MissionRow, EachFillShowsItsMissionWhole) {
  using Param = MissionBarCtrl::SetupParam;
  // The order of the cases is part of the test. The fifth follows a row with everything switched
  // on, so its false flags and its fill of 0 prove that the earlier state was cleared.
  const struct {
    std::string_view name;
    Param param;
    // Picks SetupCharaMission over SetupMission. The last case passes gageDisp = false and still
    // expects the gauge and the count, with 12500 of 80000 giving a fill of 0.15625.
    bool chara;
    Shown shown;
  } cases[] = {
      {"under way",
       {.missionContents = "通關3次關卡", .numerator = 1, .denominator = 3, .gageDisp = true},
       false,
       {"通關3次關卡", "1/3", 1.0F / 3, true, true, false, false, false, false, "領取"}},
      {"cleared, to receive",
       {.missionContents = "招待1次朋友", .isClear = true, .numerator = 1, .denominator = 1, .gageDisp = true},
       false,
       {"招待1次朋友", "1/1", 1, true, true, true, true, false, true, "領取"}},
      {"received",
       {.missionContents = "招待1次朋友",
        .isClear = true,
        .numerator = 1,
        .denominator = 1,
        .received = true,
        .gageDisp = true},
       false,
       {"招待1次朋友", "1/1", 1, true, true, true, true, false, false, "已領取"}},
      {"beyond its goal, special",
       {.missionContents = "領取今天的幸運福袋",
        .isClear = true,
        .numerator = 15,
        .denominator = 10,
        .isSpecial = true,
        .gageDisp = true},
       false,
       {"領取今天的幸運福袋", "15/10", 1, true, true, true, true, true, true, "領取"}},
      {"after an open one, no progress",
       {.missionContents = "再採集橡果", .numerator = 0, .denominator = 2, .gageDisp = false},
       false,
       {"再採集橡果", "0/2", 0, false, false, false, false, false, false, "領取"}},
      {"a character's, always its gauge",
       {.missionContents = "友好值達到Lv.5", .numerator = 12500, .denominator = 80000, .gageDisp = false},
       true,
       {"友好值達到Lv.5", "12,500/80,000", 12500.0F / 80000, true, true, false, false, false, false, "領取"}},
  };
  // One row filled again and again, as the list reuses it.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // No frame runs between the fill and the read, so a fill has to take effect at once.
    c.chara ? row.SetupCharaMission(c.param) : row.SetupMission(c.param);
    EXPECT_EQ(Read(), c.shown);
  }
}

// The button runs the action of the mission that the row shows now, once a press, and no earlier mission's.
TEST_F(MissionRow, ThePressRunsTheActionOfTheMissionShown) {
  std::vector<std::string> pressed;
  // The name is taken by value and copied into the action, which runs only at the tap, after this
  // call has returned.
  const auto fill = [&](std::string name) {
    row.SetupMission({.missionContents = name,
                      .isClear = true,
                      .numerator = 1,
                      .denominator = 1,
                      .onClick = Unowned([&pressed, name] { pressed.push_back(name); }),
                      .gageDisp = true});
  };
  fill("first");
  fill("second");
  RunFrames(2);
  Tap(root.At("BaseImage/Btn_Get"_path));
  // Matches the whole list: an action kept from the first fill, a press counted twice or a press
  // that runs nothing would each fail.
  EXPECT_THAT(pressed, testing::ElementsAre("second"));
}

}  // namespace
