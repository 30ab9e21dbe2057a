// The tree house's lists at their first and their last row, for the counts at their edges: none, one row, one more than
// a full row, and the most.
#include "tests/support/ui/list_ends.h"

#include <memory>

#include <gmock/gmock.h>

#include "data/mst/mst_tree_house.h"
#include "data/tree_house/data_manager_tree_house.h"
#include "engine/scene/engine_path.h"
#include "tests/support/ui/shell_test.h"
#include "treehouse/modes/tree_house_screens.h"
#include "treehouse/windows/music/music_window.h"
#include "ui/windows/cgui_open_window_ctrl.h"

namespace {

using namespace treehouse;

// Steps the parts as the scene's frame does.
class PartsStepper : public Component {
 public:
  void Update() override {
    if (parts) parts->Update();
  }
  ScenePartList* parts = nullptr;
};

// Record players, each with a tune of its own, in master order.
const std::vector<std::string> kTunes = {"雨", "雪", "風", "霧", "雷", "虹", "霜",
                                         "露", "雲", "星", "月", "潮", "泉", "森"};
constexpr int kFirstPlayer = 501;

class TreeHouseListEndsTest : public ShellTest {
 protected:
  // The music list of a master with the first `pieces` players, the first `owned` of them held, opened as its button
  // opens it.
  ListEnds MusicListWith(int pieces, int owned) {
    std::vector<ORVFW::Mst::MstMasterRoomFurnitureData> players;
    std::vector<Shared<TreeHouseFurniturePackData>> held;
    for (int i = 0; i < pieces; ++i) {
      players.push_back({.id = kFirstPlayer + i,
                         .bgmFilepath = fmt::format("Sound/BGM/bgm_treehouse_{}", i),
                         .bgmName = kTunes.at(i)});
      if (i < owned) {
        held.push_back(
            MakeShared<TreeHouseFurniturePackData>(TreeHouseFurniturePackData{.id = kFirstPlayer + i, .num = 1}));
      }
    }
    mst.cacheMst(MstTable(std::move(players)));
    BuildTables();
    DataManager::DmTreeHouse().UserFurniturePackList = held;
    TreeHouseState state;
    TreeHouseScreens screens(state);
    MusicWindow music(state, screens);
    ScenePartList parts{&screens, &music};
    Node& stepper = Node::Create("Frame");
    stepper.Add<PartsStepper>().parts = &parts;
    music.OnEnableScene();
    EXPECT_TRUE(RunUntil([&] { return music.OnEnableSceneWait(); }));
    screens.Perform(ButtonAction::kOpenMusic);
    Node& window = screens.WindowPanel().At("Window_Music"_path);
    EXPECT_TRUE(RunUntil([&] { return window.Require<CguiOpenWindowCtrl>().FinishedOpen(); }));
    auto& list = window.At<ORVFW::uGUI::ReuseScroll>("Base/Window/List/ScrollView"_path);
    const ListEnds ends = ListEndsOf(list, [this] { RunFrames(5); });
    music.OnDisableSceneWait();
    stepper.Destroy();
    RunFrames();
    return ends;
  }
};

// Three tunes to a row: the room's own first, then the held tunes, then the locked ones. The last row holds the last
// tune whatever the count: alone after a full row, or as the third of a full one.
TEST_F(TreeHouseListEndsTest, TheMusicListsLastRowHoldsItsLastTuneAtEveryCount) {
  struct Case {
    int pieces;
    int owned;
    int rows;
    std::vector<std::string> first;
    std::vector<std::string> last;
  };
  const std::vector<Case> cases = {
      {0, 0, 1, {"播放中", "喧鬧樹屋"}, {"播放中", "喧鬧樹屋"}},
      {1, 1, 1, {"播放中", "喧鬧樹屋", "雨"}, {"播放中", "喧鬧樹屋", "雨"}},
      {2, 1, 1, {"播放中", "喧鬧樹屋", "雨", "雪", "鎖"}, {"播放中", "喧鬧樹屋", "雨", "雪", "鎖"}},
      {3, 3, 2, {"播放中", "喧鬧樹屋", "雨", "雪"}, {"風"}},
      {3, 0, 2, {"播放中", "喧鬧樹屋", "雨", "鎖", "雪", "鎖"}, {"風", "鎖"}},
      {8, 8, 3, {"播放中", "喧鬧樹屋", "雨", "雪"}, {"虹", "霜", "露"}},
      {14, 13, 5, {"播放中", "喧鬧樹屋", "雨", "雪"}, {"潮", "泉", "森", "鎖"}},
  };
  // The titles among a row's texts, the mark of the tune that plays, the room's own, and 鎖 for the note over a
  // locked tune.
  const auto titles = [](const std::vector<std::string>& texts) {
    std::vector<std::string> shown;
    for (const std::string& text : texts) {
      if (text == "喧鬧樹屋" || text == "播放中" || std::ranges::find(kTunes, text) != kTunes.end()) {
        shown.push_back(text);
      } else if (text.ends_with("獲得以解放")) {
        shown.emplace_back("鎖");
      }
    }
    return shown;
  };
  for (const Case& c : cases) {
    const ListEnds ends = MusicListWith(c.pieces, c.owned);
    const std::string at = fmt::format("{} pieces, {} held", c.pieces, c.owned);
    EXPECT_EQ(ends.scrolled, 0) << at << ": the list opens at its start";
    EXPECT_EQ(ends.rows, c.rows) << at;
    EXPECT_EQ(titles(ends.first), c.first) << at;
    EXPECT_EQ(titles(ends.last), c.last) << at;
  }
}

}  // namespace
