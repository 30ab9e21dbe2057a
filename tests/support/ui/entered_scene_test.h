// EnteredSceneTest: the canvas shell over the sample world's veteran with a screen entered through the scene manager,
// and the screen's nodes found by the end of their paths, a copy of a template named as the template.
#pragma once

#include <string>
#include <string_view>

#include "core/scene/scene_manager.h"
#include "core/scene/scene_table.h"
#include "data/data_manager.h"
#include "data/user/data_manager_user_info.h"
#include "engine/scene/world.h"
#include "render/effects/effect_manager.h"
#include "tests/support/ui/icon_test.h"
#include "tests/support/ui/window_look.h"

class EnteredSceneTest : public IconTest {
 protected:
  // The screen entered from nowhere, with the player's options known as the title screen leaves them.
  template <class Screen>
  void EnterScreen(SceneName name) {
    ASSERT_NO_FATAL_FAILURE(IconTest::SetUp());
    root.GetNode().Add<EffectManager>();
    DataManager::DmUserInfo().RequestGetUserOption();
    ASSERT_TRUE(Answered());
    SceneTable::Current().Add<Screen>(name);
    SceneManager::Instance()->SetNextScene(name);
    ASSERT_TRUE(RunUntil([name] {
      return !SceneManager::Instance()->IsSceneChange() && SceneManager::Instance()->CurrentSceneName() == name;
    }));
  }

  // The shown node whose path ends so, and the shown label of that text anywhere on the screen.
  static Ref<Node> Shown(std::string_view path) { return FindByPath(path, Search::kActive); }
  static Ref<Node> Label(std::string_view text) {
    for (const Ref<Node>& root : World::Current().Roots()) {
      if (Ref<Node> label = window_look::ShownLabel(*root, text)) return label;
    }
    return nullptr;
  }
  // Taps the node once it shows, within `within` frames, and what holds it has had `opening` frames to open.
  void TapShown(std::string_view path, int within, int opening) {
    Ref<Node> node;
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(node = Shown(path)); }, within)) << path;
    RunFrames(opening);
    IconTest::Tap(*node);
  }
  void TapShownText(std::string_view text, int within, int opening) {
    Ref<Node> label;
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(label = Label(text)); }, within)) << text;
    RunFrames(opening);
    IconTest::Tap(*label);
  }

  static std::string Uncopied(std::string name) {
    constexpr std::string_view kCopied = "(Clone)";
    for (std::size_t at; (at = name.find(kCopied)) != std::string::npos;) name.erase(at, kCopied.size());
    return name;
  }
  // The first node whose path ends so, among the shown ones or all.
  static Ref<Node> FindByPath(std::string_view path, Search search = Search::kAll) {
    const std::string tail = "/" + std::string(path);
    for (const Ref<Node>& root : World::Current().Roots()) {
      for (const Ref<Node>& node : root->Subtree(search)) {
        if (Uncopied("/" + node->Path()).ends_with(tail)) return node;
      }
    }
    return nullptr;
  }
};
