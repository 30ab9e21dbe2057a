// The game as it starts, over a scripted server, and the shell that it wires for the data root: a request that the
// server refuses shows the server's words in the server's error window, with the buttons that its kind of refusal asks
// for, a mission's progress shows in its banner, and the launcher's word shows on a window of its own.
#include <gmock/gmock.h>

#include "app/game.h"
#include "core/push/local_push_util.h"
#include "core/scene/scene_manager.h"
#include "core/upcall.h"
#include "data/data_manager.h"
#include "data/data_shell.h"
#include "data/home/data_manager_home.h"
#include "data/home/home_check_result.h"
#include "data/mission/user_mission_one.h"
#include "data/picnic/data_manager_picnic.h"
#include "data/scene_args/scene_quest_args.h"
#include "engine/scene/engine_path.h"
#include "net/launcher/launcher_windows.h"
#include "net/protocol/player.h"
#include "tests/support/app/scripted_game.h"
#include "ui/missions/sel_mission_progress_ctrl.h"
#include "ui/shell/canvas_manager.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"

namespace {

using ORVFW::Http::ActionTypeMask;
using testing::HasSubstr;

class WiredShellsTest : public ScriptedGame {
 protected:
  static CguiOpenWindowCtrl& Window() { return ServerErrorWindow(); }
  // The words on the buttons that the window shows, in their order.
  static std::vector<std::string> ShownChoices() {
    std::vector<std::string> shown;
    for (const auto& choice : Window().Choices()) {
      if (choice.m_Button && choice.m_Button->GetNode().IsActiveInHierarchy()) shown.push_back(choice.m_Text->Text());
    }
    return shown;
  }
};

TEST_F(WiredShellsTest, ARefusedRequestShowsTheServersWordsWithTheButtonsOfItsKindOfRefusal) {
  const struct {
    ActionTypeMask type;
    std::vector<std::string> choices;
  } cases[] = {{ActionTypeMask::REFRESH, {"關閉"}},
               {ActionTypeMask::MAINTE_WEB, {"重新啟動", "前往官方網站"}},
               // Last: the commands queued behind one whose retry question is open wait for its answer.
               {ActionTypeMask::RETRY, {"否", "是"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(EnumName(c.type));
    server.Refuse<OptionGetCmd>(c.type, 9);
    DataManager::ServerRequest(OptionGetCmd::Create());
    ASSERT_TRUE(RunUntil([] { return Window().FinishedOpen(); }));
    EXPECT_EQ(Window().m_TitleText->Text(), "error");
    EXPECT_THAT(Window().m_MassageText->Text(), HasSubstr("scripted error"));
    EXPECT_THAT(Window().m_MassageText->Text(), HasSubstr("CODE:9"));
    EXPECT_THAT(ShownChoices(), testing::ElementsAreArray(c.choices));
    Window().ForceClose();
    RunFrames(30);
  }
}

// The data root tells of a mission's progress through the shell that the game wires, and the banner shows it.
TEST_F(WiredShellsTest, TheWiredShellAlsoCarriesAMissionsProgressToItsBanner) {
  UserMissionOne mission;
  mission.missionId = 1;
  mission.missionContents = "完成三次任務";
  mission.numerator = 1;
  mission.denominator = 3;
  Upcall<DataShell>::Get().PushMissionProgress(Share(mission));
  const Node& banner = CanvasManager::HdlMissionProgressCtrl().GetNode().Child(0).At("MissionInfo"_path);
  EXPECT_TRUE(RunUntil([&] { return banner.IsActiveInHierarchy(); }, 120));
}

// The launcher's hand-over shows its word on a window of its own over everything, which goes once it is closed.
TEST_F(WiredShellsTest, TheLaunchersOverlayShowsItsWordsAndGoesOnceClosed) {
  RoutineHost host;
  const RoutineHandle shown = host.Start(Upcall<DMMHelper::LauncherWindows>::Get().ShowOverlay("帳號連動", "已完成"));
  const auto overlay = [] {
    const Ref<Node> node =
        SceneManager::Instance()->GetBaseCanvas(SceneManager::CanvasType::OVERLAY).Find("CmnOpenWindow(Clone)"_path);
    return node ? node->Get<CguiOpenWindowCtrl>() : nullptr;
  };
  ASSERT_TRUE(RunUntil([&] { return overlay() && overlay()->FinishedOpen(); }));
  EXPECT_EQ(overlay()->m_TitleText->Text(), "帳號連動");
  EXPECT_EQ(overlay()->m_MassageText->Text(), "已完成");
  overlay()->OnClickButton(overlay()->Choices().front().m_Button->GetNode());
  ASSERT_TRUE(RunUntil([&] { return !shown; }));
  RunFrames();
  EXPECT_FALSE(overlay());
}

// A quest that the data does not know is of no chapter category, so sealing the main story leaves the way to it open.
TEST_F(WiredShellsTest, SealingTheMainStoryShutsOnlyItsOwnQuests) {
  auto result = MakeShared<HomeCheckResult>();
  result->sealedData.quest_main = 1;
  DataManager::DmHome().SetHomeCheckResultByDebug(result);
  auto args = MakeShared<SceneQuestArgs>();
  args->selectQuestOneId = 987654;
  EXPECT_FALSE(SceneManager::CheckSeal(SceneName::SceneQuest, args));
  args->selectQuestOneId = 0;
  args->category = static_cast<QuestStaticChapter::Category>(1);
  EXPECT_TRUE(SceneManager::CheckSeal(SceneName::SceneQuest, args)) << "the main story's chapters are shut";
}

// The reminder that the picnic's energy runs out reads the picnic only once its data has come.
TEST_F(WiredShellsTest, ThePicnicReminderWaitsForThePicnicsData) {
  LocalPushUtil::Player& player = Upcall<LocalPushUtil::Player>::Get();
  EXPECT_FALSE(player.GetPicnic());
  DataManager::DmPicnic().IsEnablePicnicData = true;
  const auto picnic = player.GetPicnic();
  ASSERT_TRUE(picnic);
  EXPECT_EQ(picnic->hasChara, DataManager::DmPicnic().PicnicDynamicData().IsCharaSet());
  EXPECT_EQ(picnic->energySeconds, DataManager::DmPicnic().PicnicDynamicData().Energy);
}

}  // namespace
