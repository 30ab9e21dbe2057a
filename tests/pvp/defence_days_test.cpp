// The days on which others attacked the party, as the lobby's defence window lists them: each day's date and
// weekday, and the wins of that day alone; the attacks the party lost are nowhere on the row.
#include "engine/scene/engine_path.h"
#include "engine/templates/resources.h"
#include "pvp/lobby/pvp_notices.h"
#include "pvp/lobby/pvp_views.h"
#include "tests/support/ui/shell_test.h"

namespace {

using DefenceDaysTest = ShellTest;

TEST_F(DefenceDaysTest, EachDayReadsItsDateAndItsWinsOnly) {
  const struct {
    DateTime time;
    int winNum;
    int loseNum;
    const char* day;
    const char* results;
  } cases[] = {
      {DateTime::Of(2026, 6, 10, 21, 5), 1, 3, "6月10日(三)", "1勝"},
      {DateTime::Of(2026, 6, 14, 8), 0, 2, "6月14日(日)", "0勝"},
      {DateTime::Of(2026, 12, 5, 23, 59), 12, 0, "12月5日(六)", "12勝"},
  };
  std::vector<PvpDynamicData::DefenseResult> days;
  for (const auto& one : cases) days.push_back({.time = one.time, .winNum = one.winNum, .loseNum = one.loseNum});
  Node& root = Resources::Instantiate(pvp::kDefenseWindowTemplate, CanvasManager::SystemMiddleArea());
  pvp::GUIDefenseResultWindow window(root.At("Window"_path));
  window.Setup(days)->Open();
  RunFrames(30);
  Node& list = root.At("Window/Base/Window/Base_Day_Item/InBase/ScrollView/Viewport/Content"_path);
  for (int i = 0; i < std::ssize(cases); ++i) {
    Node& row = list.At(EnginePath(std::to_string(i)));
    EXPECT_EQ(TextAt(row, "Base/TitleBase/Num_Txt"), cases[i].day) << i;
    EXPECT_EQ(TextAt(row, "Base/Num_Results"), cases[i].results) << i;
  }
  root.Destroy();
}

}  // namespace
