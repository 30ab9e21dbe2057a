#include <gmock/gmock.h>

#include "core/scene/scene_manager.h"
#include "core/scene/scene_table.h"
#include "core/upcall.h"
#include "data/mst/mst_general.h"
#include "data/mst/mst_item.h"
#include "data/present/data_manager_present.h"
#include "engine/scene/engine_path.h"
#include "mission/present/scene_present.h"
#include "mission/present/sel_present_ctrl.h"
#include "net/protocol/gacha.h"
#include "tests/support/ui/mission_notices.h"
#include "tests/support/ui/shell_test.h"
#include "ui/item_windows/get_multi_item_window_ctrl.h"
#include "ui/missions/sel_mission_progress_ctrl.h"
#include "ui/shell/feature_windows.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/windows/cgui_open_window_ctrl.h"

namespace {

using testing::ElementsAre;

// A box of one present: two acorns, which fit their stack.
class PresentScreen : public ShellTest {
 protected:
  static constexpr int kAcorn = 14001;

  PresentScreen() {
    AddRows<MstItemCommon>({{.id = kAcorn, .name = "橡果", .stackMax = 99}});
    BuildTables();
  }

  void Open() { Open({box}); }
  void Open(std::vector<Protocol::UserPresent> presents) {
    server.Answer<PresentBoxCmd>({.userPresentList = std::move(presents)});
    server.Answer<ReceiveHistoryCmd>();
    DataManager::DmPresent().RequestGetPresentList();
    DataManager::DmPresent().RequestGetHistoryist();
    ASSERT_TRUE(Answered());
    screen.Init();
    screen.Setup();
    RunFrames(15);
  }
  // The present scene entered from the home through the scene manager, as the game enters it, on the box that the
  // server answers each time: a refusal's window enters it anew.
  void EnterTheScene() {
    server.AlwaysAnswer<PresentBoxCmd>({.userPresentList = {box}});
    server.AlwaysAnswer<ReceiveHistoryCmd>();
    // The gachas' list, which the menu bar fetches for its campaign marks once a scene shows it.
    server.AlwaysAnswer<GachaCmd>();
    SceneTable::Current().Add<ScenePresent>(SceneName::ScenePresent);
    Enter(SceneName::SceneHome);
    SceneManager::Instance()->SetNextScene(SceneName::ScenePresent);
    ASSERT_TRUE(RunUntil([] {
      return !SceneManager::Instance()->IsSceneChange() &&
             SceneManager::Instance()->CurrentSceneName() == SceneName::ScenePresent;
    }));
    RunFrames(15);
  }
  // The entered scene's controller.
  static SelPresentCtrl& Scene() {
    return SceneManager::Instance()
        ->GetBaseCanvas(SceneManager::CanvasType::FRONT)
        .FindDescendant("ScenePresent"_path)
        ->Require<SelPresentCtrl>();
  }
  Node& Row() const { return RowOf(screen); }
  static Node& RowOf(const SelPresentCtrl& shown) {
    return shown.GetNode()
        .Child(0)
        .At("Base/PresentList/ScrollViewPresent"_path)
        .FindDescendant("0"_path)
        ->At("BaseImage/Btn_Get"_path);
  }
  Node& Base() const { return screen.GetNode().Child(0).At("Base"_path); }
  bool AllEnabled() const { return Base().At("Btn_Get"_path).Require<CguiButtonCtrl>().ActEnable(); }
  std::string Caution() const {
    Node& caution = Base().At("Txt_Caution"_path);
    return caution.IsActiveInHierarchy() ? caution.Require<ui::Label>().Text() : std::string();
  }
  static bool HeldBack() { return CanvasManager::HdlMissionProgressCtrl().IsPresentReceiveAuth(); }

  const Protocol::UserPresent box{
      .id = (std::int64_t{1} << 40) + 5, .labelText = "任務獎勵", .itemId = kAcorn, .itemNum = 2};
  SelPresentCtrl& screen =
      SceneManager::CreateEmptyPanelByBaseCanvas(SceneManager::CanvasType::FRONT, "Screen").Add<SelPresentCtrl>();
};

// On the present scene: a refused receive is told by the gate's window, whose button enters the scene anew, which
// fetches the lists again and shows the box; no result shows, and the pop-ups held for the receive go.
TEST_F(PresentScreen, ARefusedReceiveShowsNoResultReleasesThePopUpsAndFetchesTheLists) {
  ASSERT_NO_FATAL_FAILURE(EnterTheScene());
  const std::size_t boxes = server.Requests<PresentBoxCmd>().size();
  server.Refuse<PresentGetCmd>(ORVFW::Http::ActionTypeMask::REFRESH);
  Tap(RowOf(Scene()));
  // The row's own present, by its 64-bit id.
  ASSERT_EQ(server.Requests<PresentGetCmd>().size(), 1U);
  EXPECT_THAT(server.Requests<PresentGetCmd>()[0].targetIdList, ElementsAre(box.id));
  ASSERT_TRUE(RunUntil([this] { return shell.window.has_value(); }));
  shell.Press(0);
  EXPECT_EQ(shell.requested, SceneName::ScenePresent);
  ASSERT_TRUE(EnteredAnew(SceneName::ScenePresent));
  RunFrames(30);
  EXPECT_TRUE(CanvasManager::HdlOpenWindowBasic().IsIdle());
  EXPECT_FALSE(Scene().IsReceiving());
  EXPECT_FALSE(HeldBack());
  EXPECT_GT(server.Requests<PresentBoxCmd>().size(), boxes) << "the box is fetched again";
  EXPECT_TRUE(RowOf(Scene()).IsActiveInHierarchy()) << "the present shows again";
  EXPECT_EQ(server.Requests<PresentGetCmd>().size(), 1U);
}

// The box's count of presents over the most it holds, at none, one and full, as the box's list answers them: at none
// the box says it is empty and receives nothing at once.
TEST_F(PresentScreen, TheBoxsCountShowsNoneOneAndFull) {
  constexpr int kMost = 5;
  AddRows<MstAppConfig>({{.id = 1, .presentLimit = kMost}});
  BuildTables();
  const struct {
    int presents;
    std::string count;
    std::string caution;
    bool allEnabled;
  } edges[] = {{0, "0/5", "沒有可獲得的禮物", false}, {1, "1/5", "", true}, {kMost, "5/5", "", true}};
  for (const auto& [presents, count, caution, allEnabled] : edges) {
    std::vector<Protocol::UserPresent> listed;
    for (int at = 0; at < presents; ++at) {
      Protocol::UserPresent present = box;
      present.id += at;
      listed.push_back(present);
    }
    if (presents == 0) {
      Open(listed);
    } else {
      // The screen entered again, as the box's list answers anew.
      server.Answer<PresentBoxCmd>({.userPresentList = listed});
      DataManager::DmPresent().RequestGetPresentList();
      ASSERT_TRUE(Answered());
      screen.Setup();
      RunFrames(15);
    }
    EXPECT_EQ(Base().At<ui::Label>("Num_Present"_path).Text(), count) << presents << " presents";
    EXPECT_EQ(Caution(), caution) << presents << " presents";
    EXPECT_EQ(AllEnabled(), allEnabled) << presents << " presents";
  }
}

// The receive-all button asks for every present of the box at once.
TEST_F(PresentScreen, ReceiveAllAsksForEveryPresentOfTheBox) {
  Protocol::UserPresent second = box;
  second.id = box.id + 1;
  ASSERT_NO_FATAL_FAILURE(Open({box, second}));
  EXPECT_EQ(Caution(), "");
  ASSERT_TRUE(AllEnabled());
  server.Script<PresentGetCmd>({.withheld = true});
  Tap(Base().At("Btn_Get"_path), 1);
  ASSERT_TRUE(RunUntil([this] { return !server.Requests<PresentGetCmd>().empty(); }, 60));
  ASSERT_EQ(server.Requests<PresentGetCmd>().size(), 1U);
  EXPECT_THAT(server.Requests<PresentGetCmd>()[0].targetIdList, testing::UnorderedElementsAre(box.id, second.id));
}

// A purchase made over the box fetches it again; until the new box is in, a row's button takes nothing, since the row
// may no longer show the present of its place.
TEST_F(PresentScreen, ARowsButtonTakesNothingWhileTheBoxIsFetchedAgain) {
  struct Purchases final : StonePurchaseWindow {
    void AddOnSuccessPurchaseListener(Callback<> listener) override { succeeded = std::move(listener); }
    Callback<> succeeded;
  };
  Purchases& purchases = Upcall<StonePurchaseWindow>::Wire<Purchases>();
  ASSERT_NO_FATAL_FAILURE(Open());
  ASSERT_TRUE(purchases.succeeded);
  server.Script<PresentBoxCmd>({.withheld = true});
  purchases.succeeded();
  RunFrames(2);
  Tap(Row(), 1);
  RunFrames(15);
  EXPECT_TRUE(server.Requests<PresentGetCmd>().empty()) << "a row's receive was sent beside the fetch";
  EXPECT_FALSE(HeldBack());
}

// An empty box says so, and its receive-all button is off.
TEST_F(PresentScreen, AnEmptyBoxSaysSo) {
  ASSERT_NO_FATAL_FAILURE(Open({}));
  EXPECT_EQ(Caution(), "沒有可獲得的禮物");
  EXPECT_FALSE(AllEnabled());
  EXPECT_TRUE(Base().At("Btn_Get/BaseImage/Disable"_path).IsActive()) << "the receive-all button looks off";
}

// A button that cannot be pressed wears the off look, which a darker green alone does not read as: a present that
// fits its stack can be received, one that would overflow it cannot.
TEST_F(PresentScreen, APresentThatFitsItsStackHasItsButtonOn) {
  ASSERT_NO_FATAL_FAILURE(Open());
  EXPECT_TRUE(Row().Require<CguiButtonCtrl>().ActEnable());
  EXPECT_FALSE(Row().At("BaseImage/Disable"_path).IsActive());
}

TEST_F(PresentScreen, APresentThatWouldOverflowItsStackHasItsButtonLookOff) {
  Protocol::UserPresent tooMany = box;
  tooMany.itemNum = 100;
  ASSERT_NO_FATAL_FAILURE(Open({tooMany}));
  EXPECT_FALSE(Row().Require<CguiButtonCtrl>().ActEnable());
  EXPECT_TRUE(Row().At("BaseImage/Disable"_path).IsActive());
}

// A box with a present and an empty history: the history's tab says that nothing was received yet.
TEST_F(PresentScreen, AnEmptyHistorySaysSoOnItsTab) {
  ASSERT_NO_FATAL_FAILURE(Open());
  EXPECT_EQ(Caution(), "");
  Tap(Base().At("TabGroup/Tab02"_path));
  EXPECT_EQ(Caution(), "沒有已獲得的禮物");
  EXPECT_FALSE(Base().At("Btn_Get"_path).IsActiveInHierarchy()) << "receiving all belongs to the box";
}

// A mission notice that comes while a present is received waits for the receive's end and its result, and then shows.
TEST_F(PresentScreen, ANoticeThatComesDuringAReceiveShowsAfterIt) {
  Open();
  server.Answer<PresentGetCmd>();
  server.Answer<PresentBoxCmd>({});
  server.Answer<ReceiveHistoryCmd>();
  server.AlwaysAnswer<GachaCmd>();
  Tap(Row(), 1);
  ASSERT_TRUE(HeldBack());
  const WatchedNotice notice;
  bool covered = false;
  ASSERT_TRUE(RunUntil(
      [&covered] {
        covered = covered || WatchedNotice::Shows();
        return !HeldBack();
      },
      600));
  EXPECT_FALSE(covered) << "a notice covers the receive";
  EXPECT_TRUE(RunUntil(
      [] {
        if (CanvasManager::HdlGetItemSetWindowCtrl().Window().FinishedOpen()) {
          CanvasManager::HdlGetItemSetWindowCtrl().Window().ForceClose();
        }
        if (CanvasManager::HdlOpenWindowBasic().FinishedOpen()) CanvasManager::HdlOpenWindowBasic().ForceClose();
        return WatchedNotice::Shows();
      },
      600))
      << "the notice that waited for the receive was lost";
}

TEST_F(PresentScreen, LeavingInMidReceiveReleasesThePopUps) {
  Open();
  server.Script<PresentGetCmd>({.withheld = true});
  Tap(Row(), 1);
  ASSERT_TRUE(HeldBack());
  screen.GetNode().SetActive(false);
  EXPECT_FALSE(HeldBack());
}

}  // namespace
