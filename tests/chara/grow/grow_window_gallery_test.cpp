// Where a growth step's items come from, as the growth screen opens it over the sample world's veteran: the window of
// one item with its quests and shops, and the window of several side by side, keep their frames on the screen and
// their texts in their boxes on a usual, a square and a wide screen. With QUORREL_PICTURES set to a folder, each is
// kept as a picture there.
#include "chara/grow/grow_item_windows.h"
#include "data/chara/data_manager_chara.h"
#include "data/quest/data_manager_quest.h"
#include "tests/support/ui/window_look.h"
#include "ui/shell/canvas_manager.h"

namespace {

// The growth screen's part: the veteran's first friend on the first tab; it goes nowhere.
class StayingHost final : public GrowItemWindows::Host {
 public:
  int CurrentCharaId() const override { return DataManager::DmChara().GetUserCharaMap().begin()->first; }
  int SelectedTab() const override { return 0; }
  void RequestScene(SceneName /*name*/, Shared<SceneArgs> /*args*/) override {}
};

using GrowWindowGallery = window_look::Gallery;

// A miracle's bud, which quests drop and a shop sells, and the sample's growth items beside it.
TEST_P(GrowWindowGallery, TheItemSourcesFitTheScreen) {
  const std::vector<ItemInput> needs = {{12001, 4}, {14004, 2}, {13001, 10}, {13002, 3}, {13011, 6}};
  // The veteran's progress, which marks the quests that she can play.
  DataManager::DmQuest().RequestGetUserQuestInfo();
  ASSERT_TRUE(Answered());
  StayingHost host;
  GrowItemWindows windows(host, CanvasManager::SystemPanel());
  windows.OpenItemWindow({needs.front()}, false, 0);
  CguiOpenWindowCtrl& single = *windows.Single().owCtrl;
  Look(single, "grow-item-sources");
  Close(single);

  windows.OpenItemWindow(needs, true, 0);
  CguiOpenWindowCtrl& many = *windows.Multiple().owCtrl;
  Look(many, "grow-items-sources");
  EXPECT_EQ(many.m_TitleText->Text(), "素材可獲得處");
  windows.OnClickWindowItemIcon(2);
  Look(many, "grow-items-sources-third");
  Close(many);
}

INSTANTIATE_TEST_SUITE_P(Screens, GrowWindowGallery, testing::ValuesIn(window_look::kScreens), window_look::ScreenName);

}  // namespace
