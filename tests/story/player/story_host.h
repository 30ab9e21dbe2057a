// StoryHost: plays story scripts in the story player under the stepped clock, with the sample content and scripts of
// a test's own beside it, and tells what shows.
#pragma once

#include <string>

#include "assets/ab/manager.h"
#include "core/sound/sound_manager.h"
#include "core/touch/touch_manager.h"
#include "engine/templates/resources.h"
#include "engine/ui/label.h"
#include "render/effects/effect_manager.h"
#include "story/player/scenario_scene.h"
#include "story/player/scenario_views.h"
#include "tests/support/assets/served_assets.h"
#include "tests/support/engine/ui/pointer_test.h"

class StoryHost : public PointerTest {
 protected:
  static constexpr const char* kPrefab = "SceneScenario/ScenarioPrefab";

  StoryHost() {
    Node& managers = Node::Create("Managers");
    managers.Add<SoundManager>().Initialize();
    managers.Add<ORVFW::Touch::Manager>();
    managers.Add<EffectManager>();
  }

  // A script of the test's own, as JSON of its records, beside the sample stories.
  void Publish(const std::string& name, const std::string& json) {
    const std::string path = ScenarioScriptData::PathOf(name);
    assets.PublishBeside(path, R"({"name": "Stand-in"})", {{path + ".ScenarioScriptData", json}});
  }

  // Instantiates the player as a host does, and lets it load until the story shows.
  ScenarioScene& Play(const std::string& name) {
    if (!started_) assets.Start(clock);
    started_ = true;
    Node& node = Resources::Instantiate(kPrefab);
    ScenarioScene& player = node.Require<ScenarioScene>();
    player.scenarioName = name;
    player_ = player;
    EXPECT_TRUE(RunUntil([&] { return player.IsFinishLoad(); })) << "the story never showed";
    return player;
  }
  ScenarioScene& Player() { return *player_; }
  ScenarioGUIView Gui() { return ScenarioGUIView(Player().GetNode().At("root/GUIRoot/GUI_Scenario")); }

  // A tap on the stage, where nothing of the interface lies.
  void TapStage() { Tap({640, 300}); }
  void TapNode(const Node& node) { Tap(CentreOf(node)); }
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
