// The other player's window: each view comes in by its members' clips and the one left goes once they end; the view
// last used is where the next player's window opens.
#include <gtest/gtest.h>

#include "engine/ui/canvas_group.h"
#include "social/follow/follow_window_ctrl.h"
#include "tests/support/ui/shell_test.h"

namespace {

using Mode = FollowWindowCtrl::Mode;

class FollowWindow : public ShellTest {
 protected:
  FollowWindow() {
    BuildTables();
    Show(Player("月牙"));
  }

  static Shared<HelperPackData> Player(const std::string& name) {
    auto player = MakeShared<HelperPackData>();
    player->userName = name;
    player->HelperCharaSetList.resize(7);
    return player;
  }
  void Show(const Shared<HelperPackData>& player) {
    window.Window().Setup("詳細", "", CguiOpenWindowCtrl::PresetType::CLOSE, true);
    window.SetUserProfile(player);
    window.Window().Open();
    ASSERT_TRUE(RunUntil([this] { return window.Window().FinishedOpen(); }));
  }
  const FollowWindowCtrl::MemberView& First() const { return window.Gui().members.at(0); }
  // Which of the character, photos and accessory groups of the first member are active.
  std::array<bool, 3> Groups() const {
    return {First().Chara->IsActive(), First().Photo->IsActive(), First().Accessory->IsActive()};
  }
  std::array<int, 3> Toggles() const {
    const auto& gui = window.Gui();
    return {gui.Btn_Chara->GetToggleIndex(), gui.Btn_Photo->GetToggleIndex(), gui.Btn_Accessory->GetToggleIndex()};
  }
  static float Alpha(const Ref<Node>& group) { return group->Get<ui::CanvasGroup>()->alpha; }

  FollowWindowCtrl& window = CanvasManager::HdlFollowWindowCtrl();
};

TEST_F(FollowWindow, EachViewComesInOverTheOneLeftWhichGoesWhenTheClipEnds) {
  EXPECT_EQ(Groups(), (std::array{true, false, false}));
  EXPECT_EQ(Toggles(), (std::array{1, 0, 0}));
  struct Step {
    const char* toggle;
    Mode mode;
    std::array<bool, 3> during;
    std::array<bool, 3> after;
  };
  const Step steps[] = {
      {"Btn_Photo", Mode::PHOTO_TOP, {true, true, false}, {false, true, false}},
      {"Btn_Accessory", Mode::ACCESSORY_TOP, {false, true, true}, {false, false, true}},
      {"Btn_Photo", Mode::PHOTO_TOP, {false, true, true}, {false, true, false}},
      {"Btn_Accessory", Mode::ACCESSORY_TOP, {false, true, true}, {false, false, true}},
      {"Btn_Chara", Mode::DECK_TOP, {true, false, true}, {true, false, false}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.toggle);
    Tap(window.GetNode().At("Base/Window/DeckSelect").At(step.toggle), 1);
    EXPECT_EQ(window.CurrentMode(), step.mode);
    EXPECT_EQ(Groups(), step.during);
    RunFrames(30);
    EXPECT_EQ(Groups(), step.after);
    EXPECT_EQ(Toggles(), (std::array{step.mode == Mode::DECK_TOP ? 1 : 0, step.mode == Mode::PHOTO_TOP ? 1 : 0,
                                     step.mode == Mode::ACCESSORY_TOP ? 1 : 0}));
  }
  EXPECT_FLOAT_EQ(Alpha(First().Chara), 1);
}

TEST_F(FollowWindow, TheShownViewsToggleChangesNothingAndThePhotoKindsShowThePhotos) {
  Tap(window.GetNode().At("Base/Window/DeckSelect/Btn_Chara"));
  EXPECT_EQ(window.CurrentMode(), Mode::DECK_TOP);
  EXPECT_EQ(Toggles(), (std::array{1, 0, 0}));
  EXPECT_EQ(Groups(), (std::array{true, false, false}));

  Tap(First().PhotoIconKind->GetNode(), 30);
  EXPECT_EQ(window.CurrentMode(), Mode::PHOTO_TOP);
  EXPECT_EQ(Toggles(), (std::array{0, 1, 0}));
  EXPECT_EQ(Groups(), (std::array{false, true, false}));
}

TEST_F(FollowWindow, TheNextPlayerOpensRestingInTheViewLastUsed) {
  Tap(window.GetNode().At("Base/Window/DeckSelect/Btn_Accessory"), 1);
  // The next player comes before the clip has ended.
  window.SetUserProfile(Player("星砂"));
  RunFrames(2);
  EXPECT_EQ(window.CurrentMode(), Mode::ACCESSORY_TOP);
  EXPECT_EQ(Groups(), (std::array{false, false, true}));
  EXPECT_EQ(Toggles(), (std::array{0, 0, 1}));
  EXPECT_FLOAT_EQ(Alpha(First().Accessory), 1);
  EXPECT_EQ(window.Gui().Txt_Name->Text(), "星砂");
}

}  // namespace
