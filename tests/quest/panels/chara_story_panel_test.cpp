/*
 * Opens the character select panel in an empty hub and drives it by simulated touches, checking
 * which friends it lists and what a tap leads to. The fixture's constructor fills and builds the
 * tables before it installs the shell and gives the player progress; only then can a test call
 * Build. The panel reports back through two callbacks: it reads `playing` to learn whether the
 * hub's clip runs, and each map it asks for lands in `asked`.
 */
#include "core/scene/scene_manager.h"
#include "data/mst/mst_chara.h"
#include "data/mst/mst_quest.h"
#include "data/quest/data_manager_quest.h"
#include "engine/platform/input.h"
#include "engine/scene/engine_path.h"
#include "engine/templates/resources.h"
#include "engine/ui/hit_test.h"
#include "quest/panels/sel_chara_story_ctrl.h"
#include "tests/support/data/chara_world.h"
#include "tests/support/ui/shell_test.h"
#include "ui/shell/canvas_manager.h"
#include "ui/sort/sort_window_ctrl.h"

namespace {

// The partner owns a story map, the hero has none; the player owns only the partner.
class CharaStoryPanelTest : public CharaWorld {
 protected:
  CharaStoryPanelTest() {
    AddRows<ORVFW::Mst::MstQuestChapterData>({{.chapterId = 31, .category = 3}});
    AddRows<ORVFW::Mst::MstQuestMapData>({{.mapId = 311, .chapterId = 31}});
    // relCharaId ties the partner to the chain of chapter 31, map 311, group 3111 and quest 31111,
    // so a tap on the partner has to ask for map 311.
    AddRows<ORVFW::Mst::MstQuestQuestgroupData>({{.questGroupId = 3111, .mapId = 311, .relCharaId = kPartner}});
    AddRows<ORVFW::Mst::MstQuestQuestoneData>({{31111, 3111}});
    // Every friend may show while she is to meet.
    std::vector<ORVFW::Mst::MstCharaData> charas = Select(mst.GetMst<ORVFW::Mst::MstCharaData>(), [](const auto& row) {
      // The row is copied, because the new end time goes into a table that replaces the cached one
      // before BuildTables runs.
      ORVFW::Mst::MstCharaData open = *row;
      open.endTime = ServerTimeInDays(30);
      return open;
    });
    mst.cacheMst(MstTable(std::move(charas)));
    BuildTables();
    InstallShell();
    // As the start-up does once the user flags are in.
    CanvasManager::HdlOpenWindowSortFilter().Initialize();
    Own({.chara_id = kPartner, .level = 1});
    DataManager::DmQuest().UpdateUserDataByServer({{.quest_id = 31111}});
    RunFrames();
  }

  SelCharaStoryCtrl& Build() {
    Node& hub = SceneManager::CreateEmptyPanelByBaseCanvas(SceneManager::CanvasType::FRONT, "Hub");
    Node& root = Resources::Instantiate("SceneQuest/GUI/Prefab/CharaSelect", hub);
    auto& panel = Node::CreatePanel("SelCharaStoryCtrl", hub).Add<SelCharaStoryCtrl>();
    panel.Init({.prefabPath = root,
                .isPlayingAnimCB = Unowned([this] { return playing; }),
                .reqNextSequenceCB = Unowned([this](Shared<QuestStaticMap> map) { asked.push_back(map->mapId); })},
               {});
    RunFrames(3);
    return panel;
  }
  // The press gets a frame of its own before the release, so that the panel sees both.
  void Tap(const Node& node) {
    const Vec2 point = ui::ScreenRect(node).Center();
    platform::Input::Current().PressTouch(point);
    RunFrames();
    platform::Input::Current().ReleaseTouch(point);
    RunFrames(15);
  }
  // `row` is an index into the scroll view's items, while `slot` is the name of a child: row 1,
  // slot 0 is the child "0" of the second item.
  static Node& Slot(SelCharaStoryCtrl& panel, int row, int slot) {
    return panel.GuiData()->charaSelect.ScrollView->Items().at(row)->At(EnginePath(std::to_string(slot)));
  }

  bool playing = false;
  std::vector<int> asked;
};

TEST_F(CharaStoryPanelTest, OwnedFriendsWithAStoryComeFirstAndAFriendWithoutOneOnlyHidesThePanel) {
  SelCharaStoryCtrl& panel = Build();
  ASSERT_EQ(panel.HaveCharaPackList().size(), 1U);
  EXPECT_EQ(panel.DispCharaPackList().size(), 3U) << "filled up to a whole row";
  EXPECT_EQ(panel.OriginalDispCharaPackList().size(), 1U);
  EXPECT_TRUE(panel.GuiData()->charaSelect.Txt_CharaSelect->IsActive()) << "the other friends are still to meet";

  const Node& root = *panel.GuiData()->charaSelect.baseObj;
  playing = true;
  Tap(Slot(panel, 0, 0));
  EXPECT_TRUE(asked.empty()) << "a tap during the hub's clip changes nothing";
  playing = false;
  Tap(Slot(panel, 0, 0));
  EXPECT_EQ(asked, std::vector{311});
  EXPECT_EQ(panel.SelectCharaId, kPartner);
  EXPECT_FALSE(root.IsActive());

  // The tap on the partner hid the panel, so it has to be shown again before the next one.
  panel.GuiData()->charaSelect.baseObj->SetActive(true);
  RunFrames(3);
  // The partner's list, filled up to three, takes the whole of row 0, so the friends still to meet
  // begin at row 1.
  Tap(Slot(panel, 1, 0));
  EXPECT_EQ(panel.SelectCharaId, kHero) << "the first friend still to meet";
  EXPECT_FALSE(root.IsActive()) << "the panel hides, leaving the hub on its empty page, as it always has";
  EXPECT_EQ(asked, std::vector{311}) << "a friend without a story map asks for none";
}

}  // namespace
