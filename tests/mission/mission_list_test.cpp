// The mission list as a player reads it: the heading's title and the count of missions still open, and the rows, where
// a mission that follows another shows its progress only once that one is cleared, and the receive buttons.
#include <gmock/gmock.h>

#include "data/mission/data_manager_mission.h"
#include "data/mst/mst_mission.h"
#include "engine/scene/engine_path.h"
#include "engine/ui/label.h"
#include "mission/list/sel_mission_ctrl.h"
#include "tests/support/ui/shell_test.h"

namespace {

// Two daily missions of two steps each; the second follows the first.
class MissionList : public ShellTest {
 protected:
  static constexpr int kFirst = 10;
  static constexpr int kThen = 11;

  MissionList() {
    AddRows<MstMissionData>({{.missionId = kFirst,
                              .missionContents = "採集橡果",
                              .missionType = 1,
                              .denom = 2,
                              .rewardItemId = 1,
                              .rewardItemNum = 1,
                              .endTime = TimeInDays(1)},
                             {.missionId = kThen,
                              .missionContents = "再採集橡果",
                              .missionType = 1,
                              .needMissionId = kFirst,
                              .denom = 2,
                              .rewardItemId = 1,
                              .rewardItemNum = 1,
                              .endTime = TimeInDays(1)}});
    BuildTables();
  }

  // The list with each mission at the steps given.
  void Open(int firstSteps, int thenSteps) {
    server.Answer<MissionListCmd>({.missions = {{kFirst, 1, firstSteps}, {kThen, 1, thenSteps}}});
    DataManager::DmMission().RequestGetMissionList();
    ASSERT_TRUE(Answered());
    screen.Init();
    screen.Setup(nullptr);
    RunFrames(15);
  }
  // The row that reads the mission's text.
  Node& Row(std::string_view contents) const {
    for (const Ref<ui::Label>& label : screen.GetNode().GetAllInChildren<ui::Label>()) {
      if (label->GetNode().Name() == "Txt_ItemName" && label->Text() == contents &&
          label->GetNode().IsActiveInHierarchy()) {
        return *label->GetNode().Parent();
      }
    }
    throw std::runtime_error(fmt::format("no row reads {}", contents));
  }
  bool ProgressShown(std::string_view contents) const { return Row(contents).At("Num_Mission"_path).IsActive(); }
  bool ReceiveAllLooksOff() const {
    return screen.GetNode().Child(0).At("Base/Btn_Get/BaseImage/Disable"_path).IsActive();
  }
  Node& Heading() const {
    const Ref<Node> count = screen.GetNode().FindDescendant("Num_Clear"_path);
    if (!count) throw std::runtime_error("no heading");
    return *count->Parent();
  }

  SelMissionCtrl& screen =
      SceneManager::CreateEmptyPanelByBaseCanvas(SceneManager::CanvasType::FRONT, "Screen").Add<SelMissionCtrl>();
};

TEST_F(MissionList, AMissionShowsNoProgressWhileTheOneItFollowsIsOpen) {
  ASSERT_NO_FATAL_FAILURE(Open(1, 0));
  EXPECT_TRUE(ProgressShown("採集橡果")) << "it follows none";
  EXPECT_FALSE(ProgressShown("再採集橡果"));
}

TEST_F(MissionList, AMissionShowsItsProgressOnceTheOneItFollowsIsCleared) {
  ASSERT_NO_FATAL_FAILURE(Open(2, 0));
  EXPECT_TRUE(ProgressShown("採集橡果"));
  EXPECT_TRUE(ProgressShown("再採集橡果"));
}

// A button that cannot be pressed yet wears the off look, which a darker green alone does not read as.
TEST_F(MissionList, TheReceiveButtonLooksOffUntilItsMissionIsCleared) {
  ASSERT_NO_FATAL_FAILURE(Open(2, 1));
  const auto looksOff = [this](std::string_view contents) {
    return Row(contents).At("Btn_Get/BaseImage/Disable"_path).IsActive();
  };
  EXPECT_FALSE(looksOff("採集橡果")) << "cleared and not received";
  EXPECT_TRUE(looksOff("再採集橡果")) << "at 1/2";
}

TEST_F(MissionList, TheReceiveAllButtonLooksOffWithNothingToReceive) {
  ASSERT_NO_FATAL_FAILURE(Open(1, 0));
  EXPECT_TRUE(ReceiveAllLooksOff());
}

TEST_F(MissionList, TheReceiveAllButtonIsOnWithAMissionToReceive) {
  ASSERT_NO_FATAL_FAILURE(Open(2, 0));
  EXPECT_FALSE(ReceiveAllLooksOff());
}

TEST_F(MissionList, TheHeadingNamesTheKindAndCountsTheMissionsLeft) {
  ASSERT_NO_FATAL_FAILURE(Open(2, 1));
  Node& heading = Heading();
  EXPECT_THAT(heading.At<ui::Label>("Txt_Title"_path).Text(), testing::EndsWith("任務"));
  EXPECT_EQ(heading.At<ui::Label>("Num_Clear"_path).Text(), "還有1/2");
  EXPECT_TRUE(heading.At("Num_Clear"_path).IsActive());
  EXPECT_FALSE(heading.At("Mark_complete"_path).IsActive());
}

TEST_F(MissionList, AllClearedShowsTheCompleteMarkInPlaceOfTheCount) {
  ASSERT_NO_FATAL_FAILURE(Open(2, 2));
  Node& heading = Heading();
  EXPECT_FALSE(heading.At("Num_Clear"_path).IsActive());
  EXPECT_TRUE(heading.At("Mark_complete"_path).IsActive());
}

}  // namespace
