// The friend growth screen over the sample world's veteran: the list, the main view of one friend and its total.
// With QUORREL_PICTURES set to a folder, each case is kept as a picture there.
#include "chara/grow/chara_grow_screen.h"

#include <cstdlib>

#include "chara/grow/sel_chara_grow_ctrl.h"
#include "data/chara/data_manager_chara.h"
#include "data/pelka_board/data_manager_pelka_board.h"
#include "data/scene_args/scene_chara_edit_args.h"
#include "engine/render/display.h"
#include "tests/support/ui/icon_test.h"

namespace {

constexpr int kKaede = 1;
constexpr int kRedFirstPanel = 1001;

class NoHost final : public CharaEditHost {
 public:
  void RequestTop() override {}
  SceneName OnReturnSceneName(int /*currentSubMode*/) override { return SceneName::None; }
  void RequestScene(SceneName /*name*/, Shared<SceneArgs> /*args*/) override {}
};

class CharaGrowScreenTest : public IconTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(IconTest::SetUp());
    if (pictures_) gfx::Display::Get().SetTarget({1280, 720});
    screen_.Init(*panel, host_);
  }
  void TearDown() override { screen_.Disable(); }

  void EnterOn(int charaId) {
    auto args = MakeShared<SceneCharaEditArgs>();
    args->growCharaId = charaId;
    screen_.Enter({.args = args, .atOnce = true});
    RunFrames(40);
  }
  SelCharaGrowCtrl& Ctrl() const { return screen_.Ctrl(); }
  const SelCharaGrowCtrl::CharaGrowMain& Main() const { return Ctrl().GuiData()->charaGrowMain; }
  static const std::string& Text(const Ref<CguiTextCtrl>& text) { return text->GetNode().Require<ui::Label>().Text(); }
  void Keep(const std::string& name) {
    if (!pictures_) return;
    RunFrames(1);
    gfx::Display::Get().SavePng(fmt::format("{}/{}.png", pictures_, name));
  }

  NoHost host_;
  CharaGrowScreen screen_;
  const char* pictures_ = std::getenv("QUORREL_PICTURES");
};

TEST_F(CharaGrowScreenTest, TheListShowsEveryOwnedFriendAndBackLeavesTheScreen) {
  screen_.Enter({});
  RunFrames(30);
  Keep("chara-grow-list");
  EXPECT_EQ(Ctrl().CurrentMode(), SelCharaGrowCtrl::Mode::Top);
  EXPECT_EQ(Count(Ctrl().DispCharaPackList()), Count(DataManager::DmChara().GetUserCharaMap()));
  bool left = false;
  screen_.OnClickMenuReturn({&root, [&left] { left = true; }});
  RunFrames(30);
  EXPECT_TRUE(left);
}

TEST_F(CharaGrowScreenTest, TheTotalIsHerOwnParametersPlusWhatTheBoardAddsToHerAttribute) {
  EnterOn(kKaede);
  Keep("chara-grow-main");
  EXPECT_EQ(Ctrl().CurrentMode(), SelCharaGrowCtrl::Mode::Main);
  EXPECT_EQ(Text(Main().statusInfo.Num_Status), "9395");
  EXPECT_EQ(Text(Main().statusInfo.Num_Lv), "Lv.40/50");
  // 體力 +40 weighs 32.
  DataManager::DmPelkaBoard().UpdateUserDataByServer({kRedFirstPanel});
  Ctrl().CharaGrowSetup(kKaede, false);
  EXPECT_EQ(Text(Main().statusInfo.Num_Status), "9427");
  // Back in the main view goes to the list and uses the press up.
  EXPECT_TRUE(Ctrl().OnClickMenuReturn(nullptr));
  RunFrames(30);
  EXPECT_EQ(Ctrl().CurrentMode(), SelCharaGrowCtrl::Mode::Top);
}

TEST_F(CharaGrowScreenTest, DuringTheGuideOnlyThePointedTabOpens) {
  screen_.SetTutorial(true);
  EnterOn(kKaede);
  EXPECT_FALSE(Ctrl().OnSelectTab(1));
  Ctrl().GetTabRectTransform(SelCharaGrowCtrl::TabType::WildRelease);
  EXPECT_TRUE(Ctrl().OnSelectTab(1));
  EXPECT_TRUE(Ctrl().TouchRect());
  EXPECT_FALSE(Ctrl().TouchRect());
}

}  // namespace
