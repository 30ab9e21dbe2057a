// The result boards' party rows over the shell's icons: the helper's mark stands clear of the character icon's
// attribute and awakening marks, which a player reads on every row, on each board that shows the rows, and its word
// fits.
#include <gmock/gmock.h>

#include "battle/result/result_gui.h"
#include "core/scene/scene_manager.h"
#include "engine/templates/resources.h"
#include "engine/ui/hit_test.h"
#include "tests/support/ui/icon_test.h"
#include "tests/support/ui/window_look.h"
#include "ui/icons/icon_chara_ctrl.h"

namespace battle::result {
namespace {

using PartyRowMarks = IconTest;

TEST_F(PartyRowMarks, TheHelpersMarkLeavesTheIconsAttributeInSight) {
  Node& board = Resources::Instantiate("SceneBattleResult/GUI/Prefab/GUI_BattleResult");
  SceneManager::AddPanelByBaseCanvas(SceneManager::CanvasType::FRONT, board);
  GUI gui(board);
  for (GUIChara* rows : gui.AllRows()) {
    rows->CreateIcons();
    // Each board shows, as its mode shows it.
    for (const CharaRowView& row : rows->rows) {
      for (Ref<Node> shown = row.Chara; shown && shown.Get() != &board; shown = shown->Parent()) shown->SetActive(true);
    }
  }
  RunFrames(2);
  int looked = 0;
  for (GUIChara* rows : gui.AllRows()) {
    for (std::size_t i = 0; i < rows->rows.size(); ++i) {
      const CharaRowView& row = rows->rows.at(i);
      if (!row.Helper) continue;
      row.Helper->SetActive(true);
      RunFrames(1);
      const Rect mark = ui::ScreenRect(*row.Helper);
      EXPECT_THAT(window_look::Misfits(*row.Helper), testing::IsEmpty());
      const IconCharaCtrl& icon = *rows->CharaIcon.at(i);
      for (const Node* read : {&icon.Gui().imgAttribute->GetNode(), &icon.Gui().imgWakeup->GetNode()}) {
        EXPECT_FALSE(mark.Overlaps(ui::ScreenRect(*read))) << row.Helper->Path() << " lies over " << read->Path();
      }
      ++looked;
    }
  }
  EXPECT_GT(looked, 0);
  board.Destroy();
}

}  // namespace
}  // namespace battle::result
