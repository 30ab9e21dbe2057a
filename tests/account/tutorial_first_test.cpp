// The first screen of the tutorial, played through on the sample content's name entry: the introduction's steps, the
// name, the look, the confirmation and the letter, and the hand-over to the tutorial's next step.
#include <gmock/gmock.h>

#include "account/tutorial/scene_tutorial_first.h"
#include "account/tutorial/sel_tutorial_first_ctrl.h"
#include "assets/asset_manager.h"
#include "core/scene/scene_manager.h"
#include "data/scene_args/scene_scenario_args.h"
#include "data/scene_args/scene_tutorial_first_args.h"
#include "data/user/data_manager_user_info.h"
#include "data/user/tutorial_util.h"
#include "engine/audio/mixer.h"
#include "engine/scene/engine_path.h"
#include "engine/scene/world.h"
#include "engine/ui/input_field.h"
#include "net/protocol/player.h"
#include "tests/support/ui/served_shell.h"
#include "ui/widgets/cgui_button_ctrl.h"

namespace {

class TutorialFirstTest : public ServedShell<> {
 protected:
  TutorialFirstTest() {
    server.AlwaysAnswer<PlayerInfoChangeCmd>({.result_name = 1, .result_comment = 1});
    SceneTable::Current().Add<SceneTutorialFirst, SceneTutorialFirstArgs>(SceneName::SceneTutorialFirst);
    audio::Mixer::Current().cuePlayed.Add(Unowned([this](const std::string& cue) { cues.push_back(cue); }));
  }

  // The node of the screen whose path ends so, among those that show or among all.
  static Ref<Node> Find(std::string_view name, Search search = Search::kActive) {
    for (const Ref<Node>& root : World::Current().Roots()) {
      if (const Ref<Node> screen = root->FindDescendant("SceneTutorialFirst"_path)) {
        for (const Ref<Node>& node : screen->Subtree(search)) {
          if (node->Name() == name || node->Path().ends_with(name)) return node;
        }
      }
    }
    return nullptr;
  }
  static bool Shows(std::string_view name) { return static_cast<bool>(Find(name)); }
  static bool Enabled(std::string_view button) { return Find(button)->Require<CguiButtonCtrl>().ActEnable(); }

  std::vector<std::string> cues;
};

TEST_F(TutorialFirstTest, ThePlayerNamesHerselfChoosesHerLookAndTheLetterHandsTheTutorialOn) {
  DataManager::DmUserInfo().userName = "";
  SceneTable::Current().Add<BaseScene, SceneScenarioArgs>(SceneName::SceneScenario);
  auto args = MakeShared<SceneTutorialFirstArgs>();
  args->tutorialSequence = TutorialUtil::Sequence::USER_SETTING;
  SceneManager::Instance()->SetNextScene(SceneName::SceneTutorialFirst, args);
  ASSERT_TRUE(RunUntil([] { return Shows("Txt_Touch"); }, 600)) << "the introduction asks for a touch";
  const Ref<Node> intro = Find("Tutorial_NameEntry_Apart(Clone)");
  int taps = 0;
  while (intro->IsActiveInHierarchy() && taps < 10) {
    ASSERT_TRUE(RunUntil([&] { return !intro->IsActiveInHierarchy() || Shows("Txt_Touch"); }, 300));
    if (!intro->IsActiveInHierarchy()) break;
    Tap(*intro, 2);
    ++taps;
    RunFrames(30);
  }
  EXPECT_EQ(taps, 3) << "a touch for each step of the introduction";
  ASSERT_TRUE(RunUntil([] { return Shows("Btn_OK") && Enabled("Btn_OK"); }, 600));
  const Node& fade = *Find("GUI_ScenarioFade(Clone)");
  EXPECT_EQ(fade.SiblingIndex(), fade.Parent()->ChildCount() - 1) << "the paper's fade lies over every sheet";
  EXPECT_EQ(Find("InputField")->Require<ui::InputField>().Text(), "新人");

  Tap(*Find("Btn_OK"), 30);
  ASSERT_TRUE(Answered());
  ASSERT_FALSE(server.Requests<PlayerInfoChangeCmd>().empty());
  EXPECT_EQ(server.Requests<PlayerInfoChangeCmd>().back().playerInfo.player_name, "新人");
  ASSERT_TRUE(RunUntil([] { return Shows("Btn_All/Btn_Ok"); }, 300)) << "the looks to choose from";
  EXPECT_FALSE(Enabled("Btn_All/Btn_Ok")) << "until one is chosen";
  Tap(*Find("Btn_All/Btn_Right"), 30);
  EXPECT_TRUE(Enabled("Btn_All/Btn_Ok"));
  EXPECT_TRUE(Enabled("Btn_All/Btn_Back"));
  Tap(*Find("Btn_All/Btn_Ok"), 2);
  EXPECT_FALSE(Enabled("Btn_All/Btn_Back")) << "the choice is taken";

  ASSERT_TRUE(RunUntil([] { return Shows("Btn_Yes") && Enabled("Btn_Yes"); }, 600)) << "the confirmation";
  RunFrames(60);  // The sheet has slid into place.
  Tap(*Find("Btn_Yes"), 30);
  ASSERT_TRUE(Answered());
  EXPECT_EQ(server.Requests<PlayerInfoChangeCmd>().back().playerInfo.player_type, 2) << "the right-hand look";
  const Ref<Node> letter = Find("Tutorial_NameEntry_Cpart(Clone)", Search::kAll);
  ASSERT_TRUE(RunUntil([&] { return letter && letter->IsActiveInHierarchy() && Shows("Txt_Touch"); }, 900));
  EXPECT_THAT(cues, testing::Contains("prd_se_tutorial_letter_receive"));
  // One touch to open the letter, and one once the step is saved.
  int letterTaps = 0;
  while (letter && letter->IsActiveInHierarchy() && letterTaps < 10) {
    if (Shows("Txt_Touch")) {
      Tap(*letter, 2);
      ++letterTaps;
    }
    RunFrames(30);
  }
  EXPECT_EQ(letterTaps, 2);
  ASSERT_TRUE(RunUntil([] {
    return !SceneManager::Instance()->IsSceneChange() &&
           SceneManager::Instance()->CurrentSceneName() != SceneName::SceneTutorialFirst;
  }));
  EXPECT_EQ(SceneManager::Instance()->CurrentSceneName(), SceneName::SceneScenario);
  EXPECT_EQ(server.Requests<PlayerInfoChangeCmd>().back().playerInfo.tutorial_step,
            ToInt(TutorialUtil::Sequence::SCENARIO_00));
}

// The screen's views bind the parts as the sample content serves them, so that a wrong path fails here and not on a
// new player's first screen.
TEST_F(TutorialFirstTest, EachViewOfTheScreenBindsItsServedPart) {
  const auto made = [this](const std::string& asset) -> Node& {
    AssetManager::LoadAssetData(asset, AssetManager::OWNER::NameEntry);
    EXPECT_TRUE(RunUntil([&asset] { return AssetManager::IsLoadFinishAssetData(asset); }, 600)) << asset;
    const Ref<Node> part = AssetManager::InstantiateAssetData(asset);
    if (!part) throw std::runtime_error("no part " + asset);
    return *part;
  };
  EXPECT_NO_THROW(name_entry::IntroView{made(SelTutorialFirstCtrl::introAsset)});
  EXPECT_NO_THROW(name_entry::SheetsView{made(SelTutorialFirstCtrl::nameAsset)});
  EXPECT_NO_THROW(name_entry::LooksView{made(SelTutorialFirstCtrl::selchrAsset)});
  EXPECT_NO_THROW(name_entry::LetterView{made(SelTutorialFirstCtrl::concluAsset)});
}

}  // namespace
