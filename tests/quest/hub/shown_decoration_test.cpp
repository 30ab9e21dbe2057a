// The hub's frame writes a label or a balloon again only when what it shows there changes, and a balloon told its
// lines once goes through them by itself.
#include "quest/hub/shown_decoration.h"

#include <optional>

#include <gmock/gmock.h>

#include "core/scene/scene_manager.h"
#include "engine/scene/engine_path.h"
#include "engine/templates/resources.h"
#include "quest/top/quest_top_campaign.h"
#include "tests/support/ui/shell_test.h"

namespace {

class ShownDecorationTest : public WorldTest {};

TEST_F(ShownDecorationTest, ALabelIsWrittenAgainForOtherContentOrAnotherNodeOnly) {
  Node& label = Node::Create("Num");
  Node& madeAnew = Node::Create("Num");
  ShownDecoration shown;
  struct Step {
    const char* what;
    Node* at;
    std::vector<std::string> content;
    bool changes;
  };
  const Step steps[] = {
      {"the first frame", &label, {"3"}, true},
      {"a frame without news", &label, {"3"}, false},
      {"a clear", &label, {"4"}, true},
      {"a line more", &label, {"4", ""}, true},
      {"the same panel again", &label, {"4", ""}, false},
      {"a panel made anew", &madeAnew, {"4", ""}, true},
      {"back on the first", &label, {"4", ""}, true},
  };
  for (const Step& step : steps) EXPECT_EQ(shown.Changes(*step.at, step.content), step.changes) << step.what;

  label.DestroyNow();
  EXPECT_TRUE(shown.Changes(madeAnew, {"4", ""})) << "the node written last is gone";
  EXPECT_FALSE(shown.Changes(madeAnew, {"4", ""}));
}

class QuestTopBalloonTest : public ShellTest {
 protected:
  QuestTopBalloonTest() {
    top = Resources::Instantiate(kQuestTopTemplate);
    SceneManager::AddPanelByBaseCanvas(SceneManager::CanvasType::FRONT, *top, false);
    view.emplace(views::EnginePart(top->At("Btn_GrowQuest/Base"_path)));
    campaign.emplace(*view);
    RunFrames();
  }
  std::string Line() const { return view->text->GetLabel().Text(); }
  // Frames in which the hub shows the quest top without new lines, until the balloon shows that line.
  bool LoopsOnTo(const std::string& line) {
    return RunUntil([&] {
      campaign->KeepLooping();
      return Line() == line;
    });
  }

  Ref<Node> top;
  std::optional<QuestTopCampaignView> view;
  std::optional<QuestTopCampaign> campaign;
};

// The hub tells the quest top's balloons their lines only when those change, and in each frame keeps their loops going.
TEST_F(QuestTopBalloonTest, ABalloonToldItsLinesOnceGoesThroughThemAgainAndAgain) {
  campaign->DispCampaign({"經驗值增加！", "金幣增加！"});
  EXPECT_EQ(Line(), "經驗值增加！");
  EXPECT_TRUE(LoopsOnTo("金幣增加！"));
  EXPECT_TRUE(LoopsOnTo("經驗值增加！"));
  // The hub shows another panel for a while, and comes back.
  top->SetActive(false);
  RunFrames(30);
  top->SetActive(true);
  EXPECT_TRUE(LoopsOnTo("金幣增加！"));
  EXPECT_TRUE(LoopsOnTo("經驗值增加！"));
  // Its animation stopped, the loop starts again on the same lines.
  campaign->ResetCampaign();
  EXPECT_TRUE(LoopsOnTo("金幣增加！"));
  EXPECT_TRUE(LoopsOnTo("經驗值增加！"));

  campaign->DispCampaign({});
  EXPECT_FALSE(view->go->IsActive());
  campaign->KeepLooping();
  RunFrames(60);
  EXPECT_FALSE(view->go->IsActive()) << "without lines there is nothing to loop";
}

}  // namespace
