// The story archive's ways out, from its top page and from a page that another screen opened it on.
#include <gmock/gmock.h>

#include "core/scene/scene_manager.h"
#include "data/scene_args/scene_story_view_args.h"
#include "engine/scene/world.h"
#include "net/protocol/gacha.h"
#include "story/archive/scene_story_view.h"
#include "tests/support/ui/shell_test.h"

namespace {

using ViewType = SceneStoryViewArgs::VIEWTYPE;

class StoryArchive : public ShellTest {
 protected:
  StoryArchive() {
    BuildTables();
    // The bar asks for the gachas when it is set up.
    server.AlwaysAnswer<GachaCmd>();
    SceneTable::Current().Add<SceneStoryView, SceneStoryViewArgs>(SceneName::SceneStoryView);
    for (const SceneName other : {SceneName::SceneOtherMenuTop, SceneName::ScenePvp, SceneName::SceneHome}) {
      SceneTable::Current().Add<BaseScene>(other);
    }
  }

  void Open(Shared<SceneStoryViewArgs> args = nullptr) {
    SceneManager::Instance()->SetNextScene(SceneName::SceneStoryView, std::move(args));
    ASSERT_TRUE(RunUntil([] {
      return SceneManager::Instance()->CurrentSceneName() == SceneName::SceneStoryView &&
             !SceneManager::Instance()->IsSceneChange();
    }));
    RunFrames(30);
  }
  static Node& Page(std::string_view page) { return Screen().At(page); }
  static Node& Screen() {
    for (const Ref<Node>& root : World::Current().Roots()) {
      if (const Ref<Node> screen = root->FindDescendant("GUI_Memories(Clone)")) return *screen;
    }
    throw std::runtime_error("the archive's screen is not there");
  }
  void Back() {
    platform::Input::Current().PressKey(platform::Key::Back);
    RunFrames();
    platform::Input::Current().ReleaseKey(platform::Key::Back);
    RunFrames(30);
  }
  bool LeftFor(SceneName scene) {
    return RunUntil([scene] {
      return SceneManager::Instance()->CurrentSceneName() == scene && !SceneManager::Instance()->IsSceneChange();
    });
  }
};

TEST_F(StoryArchive, BackOnTheTopPageLeadsToTheOtherMenu) {
  ASSERT_NO_FATAL_FAILURE(Open());
  EXPECT_TRUE(Page("Memories_Select").IsActive());
  Tap(Page("Memories_Select").At("All/Memories_BtnScenario"), 30);
  EXPECT_TRUE(Page("Scenario_Select").IsActive());
  EXPECT_FALSE(Page("Memories_Select").IsActive());
  Back();
  EXPECT_TRUE(Page("Memories_Select").IsActive());
  Back();
  EXPECT_TRUE(LeftFor(SceneName::SceneOtherMenuTop));
}

TEST_F(StoryArchive, WithoutSpecialTrainingStoriesTheirPageIsEmptyAndBackLeavesForTheCaller) {
  auto args = MakeShared<SceneStoryViewArgs>();
  args->viewType = ViewType::PVPEVENT;
  args->resultNextSceneName = SceneName::ScenePvp;
  ASSERT_NO_FATAL_FAILURE(Open(args));
  EXPECT_TRUE(Page("Scenario_ScenarioNothing").IsActive());
  Back();
  EXPECT_TRUE(LeftFor(SceneName::ScenePvp));
}

}  // namespace
