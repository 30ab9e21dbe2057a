// The follow screen against a scripted server: an answered action tells its outcome and edits the lists; one whose
// answer never comes claims none.
#include <gmock/gmock.h>

#include "core/scene/scene_table.h"
#include "core/upcall.h"
#include "data/helper/data_manager_helper.h"
#include "data/user/data_manager_user_info.h"
#include "engine/platform/device.h"
#include "engine/platform/service.h"
#include "engine/scene/engine_path.h"
#include "engine/ui/input_field.h"
#include "net/protocol/gacha.h"
#include "social/follow/follow_apply_window.h"
#include "social/follow/scene_friend.h"
#include "social/follow/sel_follow_ctrl.h"
#include "tests/support/ui/shell_test.h"
#include "ui/sort/sort_window_ctrl.h"
#include "ui/widgets/cgui_button_ctrl.h"

namespace {

using ORVFW::Http::ActionTypeMask;

class FollowScreen : public ShellTest {
 protected:
  FollowScreen() {
    BuildTables();
    // As the start-up does after the title.
    CanvasManager::HdlOpenWindowSortFilter().Initialize();
    DataManager::DmUserInfo().friendId = 77;
    server.Answer<FollowsListCmd>({.followsList = {Follower()}});
    DataManager::DmHelper().RequestGetFollowsList();
    EXPECT_TRUE(Answered());
    screen.Init();
    screen.Setup();
    RunFrames(15);
  }

  // 5 follows the player, who does not follow back.
  static Protocol::FollowsUser Follower() {
    return {.friend_id = 5, .user_name = "月牙", .level = 3, .is_receive_follow = 1};
  }
  Node& FirstRow() const {
    for (const Ref<CguiButtonCtrl>& row :
         screen.GetNode().Child(0).At("Base/FriendListAll/ScrollViewRcv"_path).GetAllInChildren<CguiButtonCtrl>()) {
      if (row->GetNode().Name() == "FriendListBar" && row->GetNode().IsActiveInHierarchy()) return row->GetNode();
    }
    Fail("no row shows of {} followers, {} items", screen.receiveFollowHelperList().size(),
         screen.GetNode().Child(0).At<ReuseScroll>("Base/FriendListAll/ScrollViewRcv"_path).ItemNum());
  }
  void ShowFollowers() {
    Tap(screen.GetNode().Child(0).At("Base/TabGroup/Tab02"_path));
    ASSERT_EQ(screen.SelectTabType(), SelFollowCtrl::TabType::RECEIVE_VIEW);
  }

  SelFollowCtrl& screen =
      SceneManager::CreateEmptyPanelByBaseCanvas(SceneManager::CanvasType::FRONT, "Screen").Add<SelFollowCtrl>();
};

// A follow whose answer never comes ends the game by the gate's window; meanwhile no outcome is claimed and the
// record is not marked followed.
TEST_F(FollowScreen, AFollowBackWhoseAnswerIsLostClaimsNoOutcome) {
  ShowFollowers();
  Tap(FirstRow().At("BaseImage/Btn_Follow_L"_path));
  EXPECT_EQ(Message(), "確定要追隨該玩家嗎？");
  server.Refuse<HelperMineExcecCmd>(ActionTypeMask::THROUGH);
  Choose("ButtonR");
  ASSERT_TRUE(RunUntil([this] { return shell.window.has_value(); }));
  shell.Press(0);
  RunFrames(30);
  EXPECT_TRUE(CanvasManager::HdlOpenWindowBasic().IsIdle());
  EXPECT_EQ(Message(), "確定要追隨該玩家嗎？") << "no result window was set up";
  ASSERT_EQ(screen.receiveFollowHelperList().size(), 1U);
  EXPECT_FALSE(screen.receiveFollowHelperList().front()->isSendFollow);
  EXPECT_TRUE(DataManager::DmHelper().GetSendFollowHelperList().empty());
}

TEST_F(FollowScreen, AnsweredActionsTellTheirOutcome) {
  ShowFollowers();
  Tap(FirstRow().At("BaseImage/Btn_Follow_R"_path));
  EXPECT_EQ(Message(), "追隨者確定要解除嗎？");
  server.Answer<HelperMineExcecCmd>({.result_status = {{5, 1}}});
  Choose("ButtonR");
  ASSERT_TRUE(RunUntil([] { return CanvasManager::HdlOpenWindowBasic().FinishedOpen(); }));
  EXPECT_EQ(Message(), "追隨者已解除");
  Choose("ButtonC");
  EXPECT_TRUE(screen.receiveFollowHelperList().empty());
  EXPECT_THAT(server.Requests<HelperMineExcecCmd>().back().target_friend_id_list, testing::ElementsAre(5));
}

// A search for one's own id or one already followed is answered without asking the server; another id is asked for,
// and an empty answer tells that nobody has it.
TEST_F(FollowScreen, ASearchAsksTheServerOnlyForAnotherPlayer) {
  Tap(screen.GetNode().Child(0).At("Base/TabGroup/Tab03"_path));
  ASSERT_EQ(screen.SelectTabType(), SelFollowCtrl::TabType::SEARCH);
  Node& search = screen.GetNode().Child(0).At("Base/FriendSearch/Search"_path);
  search.At("InputField"_path).Require<ui::InputField>().SetText("77");
  Tap(search.At("Btn_Search"_path));
  ASSERT_TRUE(RunUntil([] { return CanvasManager::HdlOpenWindowBasic().FinishedOpen(); }));
  EXPECT_EQ(Message(), "無法搜尋自己");
  Choose("ButtonC");
  EXPECT_TRUE(server.Requests<HelperSearchCmd>().empty());

  server.Answer<HelperSearchCmd>({});
  search.At("InputField"_path).Require<ui::InputField>().SetText("9");
  Tap(search.At("Btn_Search"_path));
  ASSERT_TRUE(RunUntil([] { return CanvasManager::HdlOpenWindowBasic().FinishedOpen(); }));
  EXPECT_EQ(Message(), "找不到該玩家");
  ASSERT_EQ(server.Requests<HelperSearchCmd>().size(), 1U);
  EXPECT_EQ(server.Requests<HelperSearchCmd>()[0].target_friend_id, 9);
}

// The copy puts the player's own friend id on the clipboard as it is typed into a search, digits alone, and says so.
TEST_F(FollowScreen, TheCopyPutsTheOwnFriendIdInDigitsOnTheClipboard) {
  DataManager::DmUserInfo().friendId = 824442563;
  Tap(screen.GetNode().Child(0).At("Base/TabGroup/Tab03"_path));
  Tap(screen.GetNode().Child(0).At("Base/FriendSearch/MyID/Btn_Copy"_path));
  ASSERT_TRUE(RunUntil([] { return CanvasManager::HdlOpenWindowBasic().FinishedOpen(); }));
  EXPECT_EQ(platform::Service<platform::Desktop>().Clipboard(), "824442563");
  EXPECT_EQ(CanvasManager::HdlOpenWindowBasic().m_TitleText->Text(), "已複製完成");
  EXPECT_EQ(Message(), "請直接貼上");
  Choose("ButtonC");
  EXPECT_TRUE(server.Requests<HelperSearchCmd>().empty());
}

// A player found by the search is asked for in the follow window; the follow's outcome is told once it is answered,
// and not when the answer is lost.
TEST_F(FollowScreen, AFollowOfAPlayerFoundTellsItsOutcomeOnlyWhenAnswered) {
  Upcall<DataManagerHelper::Screens>::Wire<FollowApplyWindow>();  // as the game wires it
  Tap(screen.GetNode().Child(0).At("Base/TabGroup/Tab03"_path));
  Node& search = screen.GetNode().Child(0).At("Base/FriendSearch/Search"_path);
  for (const auto& [friendId, answered] : {std::pair{9, true}, {10, false}}) {
    SCOPED_TRACE(answered ? "answered" : "lost");
    server.Answer<HelperSearchCmd>(
        {.result_status = 1, .helper = Share(Protocol::Helper{.friend_id = friendId, .user_name = "海鷗"})});
    search.At("InputField"_path).Require<ui::InputField>().SetText(std::to_string(friendId));
    Tap(search.At("Btn_Search"_path));
    CguiOpenWindowCtrl& follow = CanvasManager::HdlOpenWindowFollow();
    ASSERT_TRUE(RunUntil([&follow] { return follow.FinishedOpen(); }));
    EXPECT_EQ(follow.m_MassageText->Text(), "要追隨嗎？");
    if (answered) {
      server.Answer<HelperMineExcecCmd>({.result_status = {{friendId, 1}}});
    } else {
      server.Refuse<HelperMineExcecCmd>(ActionTypeMask::THROUGH);
    }
    Tap(follow.GetNode().At("Base/Window/ButtonR"_path));
    if (answered) {
      ASSERT_TRUE(RunUntil([] { return CanvasManager::HdlOpenWindowBasic().FinishedOpen(); }));
      EXPECT_EQ(Message(), "已追隨 海鷗 ！");
      Choose("ButtonC");
      ASSERT_TRUE(RunUntil([] { return CanvasManager::HdlOpenWindowBasic().IsIdle(); }));
      continue;
    }
    ASSERT_TRUE(RunUntil([this] { return shell.window.has_value(); }));
    shell.Press(0);
    RunFrames(30);
    EXPECT_TRUE(CanvasManager::HdlOpenWindowBasic().IsIdle()) << "no outcome is claimed";
  }
  EXPECT_EQ(server.Requests<HelperMineExcecCmd>().size(), 2U);
}

// The scene that leads to the follow screen fetches the lists on entry, so that they are those of now.
class SceneFriendTest : public ShellTest {
 protected:
  SceneFriendTest() {
    BuildTables();
    CanvasManager::HdlOpenWindowSortFilter().Initialize();
    DataManager::DmUserInfo().friendId = 77;
    SceneTable::Current().Add<SceneFriend>(SceneName::SceneFriend);
    // The menu bar fetches the gacha list for its campaign marks as a scene opens.
    server.AlwaysAnswer<GachaCmd>();
    Enter(SceneName::SceneHome);
  }
};

TEST_F(SceneFriendTest, EnteringFetchesTheFollowListsAndShowsThem) {
  server.Answer<FollowsListCmd>(
      {.followsList = {{.friend_id = 5, .user_name = "月牙", .level = 3, .is_receive_follow = 1}}});
  SceneManager::Instance()->SetNextScene(SceneName::SceneFriend);
  ASSERT_TRUE(RunUntil([] {
    return SceneManager::Instance()->CurrentSceneName() == SceneName::SceneFriend &&
           !SceneManager::Instance()->IsSceneChange();
  }));
  RunFrames(15);
  EXPECT_EQ(server.Requests<FollowsListCmd>().size(), 1U);
  const auto& followers = DataManager::DmHelper().GetReceiveFollowHelperList();
  ASSERT_EQ(followers.size(), 1U);
  EXPECT_EQ(followers.front()->userName, "月牙");
}

}  // namespace
