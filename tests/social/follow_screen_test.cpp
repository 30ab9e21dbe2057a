// The follow screen against a scripted server: an answered action tells its outcome and edits the lists; one whose
// answer never comes claims none.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/scene/scene_table.h"
#include "core/upcall.h"
#include "data/helper/data_manager_helper.h"
#include "data/server_mst/data_manager_server_mst.h"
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
#include "ui/scroll/reuse_scroll.h"
#include "ui/sort/sort_window_ctrl.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"

namespace {

using ORVFW::Http::ActionTypeMask;
using Status = DataManagerHelper::ExeStatusType;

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

  // The server's lists are now the given follows, followed by the player alone, and the given followers.
  static std::vector<std::string> NamesOf(int follows) {
    std::vector<std::string> names;
    for (int k = 0; k < follows; ++k) names.push_back(fmt::format("玩家{:02}", k + 1));
    return names;
  }
  void ShowFollows(int follows, std::vector<Protocol::FollowsUser> followers = {}) {
    std::vector<Protocol::FollowsUser> list = std::move(followers);
    const std::vector<std::string> names = NamesOf(follows);
    for (int k = 0; k < follows; ++k) {
      list.push_back({.friend_id = 100 + k, .user_name = names.at(k), .level = 50 - k, .is_send_follw = 1});
    }
    server.Answer<FollowsListCmd>({.followsList = list});
    DataManager::DmHelper().RequestGetFollowsList();
    ASSERT_TRUE(Answered());
    screen.Setup();
    RunFrames(15);
  }
  ReuseScroll& SendScroll() const {
    return screen.GetNode().Child(0).At<ReuseScroll>("Base/FriendListAll/ScrollViewSend"_path);
  }
  std::string FollowCount() const {
    return screen.GetNode().Child(0).At<CguiTextCtrl>("Base/FriendListAll/SortFilterBtnsAll/Num_Own"_path).Text();
  }
  std::vector<Node*> ShownRows(const NodePath& list) const {
    std::vector<Node*> rows;
    for (const Ref<CguiButtonCtrl>& row : screen.GetNode().Child(0).At(list).GetAllInChildren<CguiButtonCtrl>()) {
      if (row->GetNode().Name() == "FriendListBar" && row->GetNode().IsActiveInHierarchy())
        rows.push_back(&row->GetNode());
    }
    return rows;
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
  ASSERT_TRUE(RunUntil([] { return CanvasManager::HdlOpenWindowBasic().IsIdle(); }));
  EXPECT_TRUE(screen.receiveFollowHelperList().empty());
  // The list and its count show the release at once.
  EXPECT_EQ(FollowCount(), fmt::format("追隨者數 0/{}", DataManager::DmHelper().ReceiveFollowNum()));
  EXPECT_TRUE(ShownRows("Base/FriendListAll/ScrollViewRcv"_path).empty());
  EXPECT_TRUE(screen.GetNode().Child(0).At("Base/FriendListAll/Txt_None"_path).IsActive());
  EXPECT_THAT(server.Requests<HelperMineExcecCmd>().back().target_friend_id_list, testing::ElementsAre(5));
}

// The follows at each edge of what shows: none tells so, an odd count leaves the last item's second row empty, and the
// count shows how many of the most there are.
TEST_F(FollowScreen, TheFollowsShowEachRowAndTheirCountOfTheMost) {
  DataManager::DmServerMst().MstAppConfig.followLimit = 50;
  for (const int follows : {0, 1, 2, 3, 50}) {
    SCOPED_TRACE(fmt::format("{} follows", follows));
    ShowFollows(follows);
    EXPECT_EQ(screen.GetNode().Child(0).At<CguiTextCtrl>("Base/FriendListAll/Txt_None"_path).GetNode().IsActive(),
              follows == 0);
    EXPECT_EQ(FollowCount(), fmt::format("追隨數 {}/50", follows));
    EXPECT_EQ(SendScroll().ItemNum(), (follows + 1) / 2);
    if (follows > 3) continue;  // the rest show only when scrolled to
    std::vector<std::string> names;
    for (Node* row : ShownRows("Base/FriendListAll/ScrollViewSend"_path)) {
      names.push_back(row->At<CguiTextCtrl>("BaseImage/Txt_FriendName"_path).Text());
    }
    EXPECT_THAT(names, testing::UnorderedElementsAreArray(NamesOf(follows)));
  }
}

// The follows and the followers, longer than the list shows, open at their top on the next entry, wherever they were
// left.
TEST_F(FollowScreen, AListScrolledDownOpensAtItsTopOnTheNextEntry) {
  DataManager::DmServerMst().MstAppConfig.followLimit = 50;
  DataManager::DmServerMst().MstAppConfig.followerLimit = 50;
  std::vector<Protocol::FollowsUser> followers;
  for (int k = 0; k < 50; ++k) {
    followers.push_back({.friend_id = 500 + k, .user_name = fmt::format("追隨者{:02}", k + 1), .is_receive_follow = 1});
  }
  ShowFollows(50, followers);
  ReuseScroll& rcv = screen.GetNode().Child(0).At<ReuseScroll>("Base/FriendListAll/ScrollViewRcv"_path);
  SendScroll().Focus(20);
  ShowFollowers();
  rcv.Focus(20);
  RunFrames(15);
  ASSERT_NE(rcv.AnchoredPosition(), 0) << "the followers did not scroll";
  Tap(screen.GetNode().Child(0).At("Base/TabGroup/Tab01"_path));
  ASSERT_NE(SendScroll().AnchoredPosition(), 0) << "the follows did not scroll";
  screen.Setup();
  RunFrames(15);
  EXPECT_FLOAT_EQ(SendScroll().AnchoredPosition(), 0);
  EXPECT_EQ(FollowCount(), "追隨數 50/50");
  ShowFollowers();
  RunFrames(15);
  EXPECT_FLOAT_EQ(rcv.AnchoredPosition(), 0);
  EXPECT_EQ(FollowCount(), "追隨者數 50/50");
}

// At the most follows, following a follower back is refused: the outcome says why, and the follows, their count and
// the follower's row are as they were.
TEST_F(FollowScreen, AFollowBackAtTheMostFollowsIsRefusedAndChangesNothing) {
  DataManager::DmServerMst().MstAppConfig.followLimit = 50;
  DataManager::DmServerMst().MstAppConfig.followerLimit = 50;
  for (const auto& [status, why] : {std::pair{Status::FAIL_MY_OVER, "追隨失敗\n\n無法追隨"},
                                    {Status::FAIL_OTHER_OVER, "追隨失敗\n\n該玩家的追隨者已達上限"}}) {
    SCOPED_TRACE(why);
    ShowFollows(50, {Follower()});
    ShowFollowers();
    Tap(FirstRow().At("BaseImage/Btn_Follow_L"_path));
    EXPECT_EQ(Message(), "確定要追隨該玩家嗎？");
    server.Answer<HelperMineExcecCmd>({.result_status = {{.friend_id = 5, .status = ToInt(status)}}});
    Choose("ButtonR");
    ASSERT_TRUE(RunUntil([] { return CanvasManager::HdlOpenWindowBasic().FinishedOpen(); }));
    EXPECT_EQ(Message(), why);
    Choose("ButtonC");
    ASSERT_TRUE(RunUntil([] { return CanvasManager::HdlOpenWindowBasic().IsIdle(); }));
    EXPECT_EQ(FollowCount(), "追隨者數 1/50");
    ASSERT_EQ(screen.receiveFollowHelperList().size(), 1U);
    EXPECT_FALSE(screen.receiveFollowHelperList().front()->isSendFollow);
    EXPECT_TRUE(FirstRow().At("BaseImage/Btn_Follow_L"_path).IsActiveInHierarchy()) << "it can still be asked again";
    Tap(screen.GetNode().Child(0).At("Base/TabGroup/Tab01"_path));
    EXPECT_EQ(FollowCount(), "追隨數 50/50");
    EXPECT_EQ(DataManager::DmHelper().GetSendFollowHelperList().size(), 50U);
  }
}

// A player found by the search at the most follows: the follow window's outcome says why, and the follows are as
// they were.
TEST_F(FollowScreen, AFollowOfAPlayerFoundAtTheMostFollowsSaysWhyAndAddsNoFollow) {
  Upcall<DataManagerHelper::Screens>::Wire<FollowApplyWindow>();  // as the game wires it
  DataManager::DmServerMst().MstAppConfig.followLimit = 50;
  ShowFollows(50);
  Tap(screen.GetNode().Child(0).At("Base/TabGroup/Tab03"_path));
  Node& search = screen.GetNode().Child(0).At("Base/FriendSearch/Search"_path);
  server.Answer<HelperSearchCmd>(
      {.result_status = 1, .helper = Share(Protocol::Helper{.friend_id = 9, .user_name = "海鷗"})});
  search.At("InputField"_path).Require<ui::InputField>().SetText("9");
  Tap(search.At("Btn_Search"_path));
  CguiOpenWindowCtrl& follow = CanvasManager::HdlOpenWindowFollow();
  ASSERT_TRUE(RunUntil([&follow] { return follow.FinishedOpen(); }));
  server.Answer<HelperMineExcecCmd>({.result_status = {{.friend_id = 9, .status = ToInt(Status::FAIL_MY_OVER)}}});
  Tap(follow.GetNode().At("Base/Window/ButtonR"_path));
  ASSERT_TRUE(RunUntil([] { return CanvasManager::HdlOpenWindowBasic().FinishedOpen(); }));
  EXPECT_EQ(Message(), "追隨失敗\n\n無法追隨更多人了");
  Choose("ButtonC");
  ASSERT_TRUE(RunUntil([] { return CanvasManager::HdlOpenWindowBasic().IsIdle(); }));
  EXPECT_EQ(DataManager::DmHelper().GetSendFollowHelperList().size(), 50U);
  Tap(screen.GetNode().Child(0).At("Base/TabGroup/Tab01"_path));
  EXPECT_EQ(FollowCount(), "追隨數 50/50");
  EXPECT_EQ(SendScroll().ItemNum(), 25);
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
      // The follows show the player followed once their tab is chosen again.
      Tap(screen.GetNode().Child(0).At("Base/TabGroup/Tab01"_path));
      EXPECT_EQ(FollowCount(), fmt::format("追隨數 1/{}", DataManager::DmHelper().SendFollowNum()));
      ASSERT_EQ(ShownRows("Base/FriendListAll/ScrollViewSend"_path).size(), 1U);
      EXPECT_EQ(ShownRows("Base/FriendListAll/ScrollViewSend"_path)
                    .front()
                    ->At<CguiTextCtrl>("BaseImage/Txt_FriendName"_path)
                    .Text(),
                "海鷗");
      Tap(screen.GetNode().Child(0).At("Base/TabGroup/Tab03"_path));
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
