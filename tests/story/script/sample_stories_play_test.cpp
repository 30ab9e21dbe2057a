// Every sample story, played in the story player by taps from its first row to its end.
#include <gmock/gmock.h>

#include "engine/movie/decoder.h"
#include "engine/scene/engine_path.h"
#include "tests/story/player/story_host.h"

namespace {

// The stories of the tutorial's quests, of chapter 1 (each map's last quest has one after its battle too) and of
// 小楓's own chapter.
std::vector<std::string> StoryNames() {
  std::vector<std::string> names;
  for (int quest = 11; quest <= 14; ++quest) {
    for (int part = 1; part <= 2; ++part) names.push_back(fmt::format("Main/Scenario_M_{:04}_{}", quest, part));
  }
  for (int map = 1; map <= 3; ++map) {
    for (int quest = 1; quest <= 3; ++quest) {
      names.push_back(fmt::format("Main/Scenario_M_10010{}0{}_1", map, quest));
      if (quest == 3) names.push_back(fmt::format("Main/Scenario_M_10010{}0{}_2", map, quest));
    }
  }
  for (int episode = 1; episode <= 3; ++episode) names.push_back(fmt::format("Char/Scenario_C_0001_{}", episode));
  return names;
}

class SampleStories : public StoryHost {};

TEST_F(SampleStories, PlayToTheirEndsByTaps) {
  for (const std::string& name : StoryNames()) {
    SCOPED_TRACE(name);
    ScenarioScene& player = Play(name);
    ASSERT_FALSE(player.IsFinishPlay());
    const bool ended = TapUntil(
        [&] {
          // A movie shows the frames that are due, as under the driver.
          movie::Decoder::AwaitAll();
          if (Shows(Gui().mGuiSelect)) TapNode(Gui().mGuiSelect->At("Btn_Choice01"_path));
          return player.IsFinishPlay();
        },
        800);
    ASSERT_TRUE(ended) << "it stopped at row " << player.play.mScriptCnt;
    ASSERT_TRUE(RunUntil([&] { return player.IsFinishScenario(); }));
    EXPECT_FALSE(player.play.logList.empty());
    player.GetNode().Destroy();
    RunFrames(2);
  }
}

}  // namespace
