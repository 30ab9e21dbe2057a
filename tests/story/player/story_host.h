// StoryHost: plays story scripts in the story player under the stepped clock, with the sample content and scripts of
// a test's own beside it, and tells what shows.
#pragma once

#include <string>

#include "assets/ab/manager.h"
#include "core/sound/sound_manager.h"
#include "core/touch/touch_manager.h"
#include "data/user/data_manager_user_info.h"
#include "engine/movie/decoder.h"
#include "engine/platform/input.h"
#include "engine/scene/engine_path.h"
#include "engine/templates/resources.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/label.h"
#include "render/effects/effect_manager.h"
#include "story/player/scenario_gui_ply_btns.h"
#include "story/player/scenario_scene.h"
#include "story/player/scenario_views.h"
#include "tests/support/assets/served_assets.h"
#include "tests/support/data/data_test.h"

// Over a data root whose scripted server takes the story's skip report.
class StoryHost : public DataTest {
 protected:
  static constexpr const char* kPrefab = "SceneScenario/ScenarioPrefab";
  static constexpr std::string_view kInterface = "root/GUIRoot/GUI_Scenario";

  StoryHost() {
    Node& managers = Node::Create("Managers");
    managers.Add<SoundManager>().Initialize();
    managers.Add<ORVFW::Touch::Manager>();
    managers.Add<EffectManager>();
    // As the driver does, so that a movie's frames keep up with the stepped clock.
    world.On(FramePhase::kEndOfFrame).Add([] { movie::Decoder::AwaitAll(); });
  }

  // A script of the test's own, as JSON of its records, beside the sample stories.
  void Publish(const std::string& name, const std::string& json) {
    const std::string path = ScenarioScriptData::PathOf(name);
    assets.PublishBeside(path, R"({"name": "Stand-in"})", {{path + ".ScenarioScriptData", json}});
  }

  // Instantiates the player as a host does, and lets it load until the story shows.
  ScenarioScene& Play(const std::string& name, int questId = 0, int storyType = 0) {
    ScenarioScene& player = Start(name, questId, storyType);
    EXPECT_TRUE(RunUntil([&] { return player.IsFinishLoad(); })) << "the story never showed";
    return player;
  }
  ScenarioScene& Start(const std::string& name, int questId = 0, int storyType = 0) {
    if (!started_) assets.Start(clock);
    started_ = true;
    Node& node = Resources::Instantiate(kPrefab);
    ScenarioScene& player = node.Require<ScenarioScene>();
    player.scenarioName = name;
    player.questId = questId;
    player.storyType = storyType;
    player_ = player;
    return player;
  }
  ScenarioScene& Player() { return *player_; }
  ScenarioGUIView Gui() { return ScenarioGUIView(Player().GetNode().At(EnginePath(kInterface))); }

  void Tap(Vec2 point) {
    platform::Input::Current().PressTouch(point);
    RunFrames();
    platform::Input::Current().ReleaseTouch(point);
    RunFrames();
  }
  // A tap on the stage, where nothing of the interface lies.
  void TapStage() { Tap({640, 300}); }
  void TapNode(const Node& node) { Tap(ui::ScreenRect(node).Center()); }
  void TapPath(std::string_view path) { TapNode(Player().GetNode().At(EnginePath(path))); }
  // Unfolds the control strip, if it is folded, and taps one of its buttons: "Btn_Auto", "Btn_Skip" or "Btn_Log".
  void TapStrip(std::string_view button) {
    if (Player().GetNode().At<ScenarioGUIPlyBtns>(EnginePath(kInterface)).bOpenFlag == false) {
      TapPath(std::string(kInterface) + "/TimeBtnsAll/Btn_Yaji");
      RunFrames(10);
    }
    TapPath(std::string(kInterface) + "/TimeBtnsAll/Group/" + std::string(button));
  }
  ScenarioGUIPlyBtns& Controls() { return Player().GetNode().At<ScenarioGUIPlyBtns>(EnginePath(kInterface)); }
  ScenarioSkipView SkipWindow() {
    return ScenarioSkipView(Player().GetNode().At("root/GUIRoot/GUI_Scenario_Window"_path));
  }
  // Taps until the line is whole and on; gives up after `most` taps.
  [[nodiscard]] bool TapUntil(const std::function<bool()>& condition, int most = 40) {
    for (int i = 0; i < most; ++i) {
      if (condition()) return true;
      TapStage();
      RunFrames(2);
    }
    return condition();
  }
  std::string Line() { return Gui().mSerifText->GetNode().Require<ui::Label>().PlainText(); }
  std::string Speaker() { return Gui().Txt_name->GetLabel().PlainText(); }
  bool Shows(const Ref<Node>& node) { return node->IsActiveInHierarchy(); }

  ServedAssets assets;

 private:
  Ref<ScenarioScene> player_;
  bool started_ = false;
};
