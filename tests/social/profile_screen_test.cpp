#include <gmock/gmock.h>

#include "chara/loan/loan_editing.h"
#include "core/scene/scene_manager.h"
#include "core/scene/scene_table.h"
#include "core/upcall.h"
#include "data/scene_args/scene_profile_args.h"
#include "data/user/data_manager_user_info.h"
#include "engine/platform/device.h"
#include "engine/platform/service.h"
#include "engine/scene/engine_path.h"
#include "engine/ui/input_field.h"
#include "net/protocol/gacha.h"
#include "social/profile/scene_profile.h"
#include "social/profile/sel_profile_ctrl.h"
#include "tests/support/ui/shell_test.h"

namespace {

using ORVFW::Http::ActionTypeMask;
using Mode = SelProfileCtrl::Mode;

class ProfileScreen : public ShellTest {
 protected:
  ProfileScreen() {
    Upcall<LoanEditor>::Wire<PartyPanelLoanEditor>();
    BuildTables();
    DataManager::UpdateUserOption({});
    DataManager::UpdateUserAssetByAssets({Share(stored)});
    screen.Init();
    screen.Setup(false, false, false);
    RunFrames(15);
  }

  Node& Card() const { return shown->GetNode().Child(0).At("ProfileAll/All"_path); }
  static Node& NameWindow() {
    return SceneManager::Instance()->GetBaseCanvas(SceneManager::CanvasType::SYSTEM).At("NameWindow"_path);
  }
  static CguiOpenWindowCtrl& NameWindowCtrl() { return NameWindow().Require<CguiOpenWindowCtrl>(); }
  void TypeName(const std::string& name) {
    Tap(Card().At("Profile/Btn_Name"_path));
    ASSERT_TRUE(RunUntil([] { return NameWindowCtrl().FinishedOpen(); }));
    NameWindow().At<ui::InputField>("Base/Window/InputField"_path).SetText(name);
    Tap(NameWindow().At("Base/Window/ButtonR"_path));
  }
  Protocol::PlayerInfoChangeResponse Accepted(const std::string& name) const {
    Protocol::PlayerInfo answered = stored;
    answered.player_name = name;
    return {.assets = {.player_info = Share(answered)}, .result_name = 1, .result_comment = 1};
  }

  const Protocol::PlayerInfo stored{.player_name = "旅人", .player_type = 1, .friend_id = 77, .comment = "你好"};
  SelProfileCtrl& screen =
      SceneManager::CreateEmptyPanelByBaseCanvas(SceneManager::CanvasType::FRONT, "Screen").Add<SelProfileCtrl>();
  // The screen that the taps reach: the fixture's own, or the entered scene's.
  Ref<SelProfileCtrl> shown = screen;
};

// The profile scene entered from the home through the scene manager, as the game enters it: a refusal's window enters
// it anew.
class ProfileScene : public ProfileScreen {
 protected:
  void SetUp() override {
    screen.GetNode().Destroy();
    // The gachas' list, which the menu bar fetches for its campaign marks once a scene shows it.
    server.AlwaysAnswer<GachaCmd>();
    SceneTable::Current().Add<SceneProfile, SceneProfileArgs>(SceneName::SceneProfile);
    ASSERT_NO_FATAL_FAILURE(Enter(SceneName::SceneHome));
    SceneManager::Instance()->SetNextScene(SceneName::SceneProfile);
    ASSERT_NO_FATAL_FAILURE(Entered());
  }
  // Waits for the profile scene to be the current one, and takes its screen.
  void Entered() {
    ASSERT_TRUE(RunUntil([] {
      return !SceneManager::Instance()->IsSceneChange() &&
             SceneManager::Instance()->CurrentSceneName() == SceneName::SceneProfile;
    }));
    RunFrames(15);
    shown = SceneManager::Instance()
                ->GetBaseCanvas(SceneManager::CanvasType::FRONT)
                .FindDescendant("SceneProfile"_path)
                ->Get<SelProfileCtrl>();
    ASSERT_TRUE(shown);
  }
  // Presses the refusal's button and waits for the entry that follows it.
  void EnterAnew() {
    shell.Press(0);
    EXPECT_EQ(shell.requested, SceneName::SceneProfile);
    ASSERT_TRUE(RunUntil([] { return SceneManager::Instance()->IsSceneChange(); }));
    ASSERT_NO_FATAL_FAILURE(Entered());
  }
};

// Before the verdict was cleared at each send, an unanswered change read the accepted one before it and closed. On
// the profile scene the refusal's window enters the screen anew, which closes the name window: the card shows the
// name that was accepted, and no change.
TEST_F(ProfileScene, ANameWhoseChangeGoesUnansweredShowsNoChangeOnTheScreenEnteredAnew) {
  server.Answer<PlayerInfoChangeCmd>(Accepted("小溪"));
  TypeName("小溪");
  ASSERT_TRUE(RunUntil([] { return NameWindowCtrl().FinishedClose(); }));
  EXPECT_EQ(TextAt(Card(), "Profile/Txt_UserName"), "小溪");

  server.Refuse<PlayerInfoChangeCmd>(ActionTypeMask::REFRESH);
  TypeName("小溪溪");
  ASSERT_TRUE(RunUntil([this] { return shell.window.has_value(); }));
  ASSERT_NO_FATAL_FAILURE(EnterAnew());
  ASSERT_TRUE(RunUntil([] { return NameWindowCtrl().FinishedClose(); })) << "closed by the entry";
  EXPECT_EQ(shown->currentMode(), Mode::TOP);
  EXPECT_EQ(TextAt(Card(), "Profile/Txt_UserName"), "小溪");
}

// A refused change enters the screen anew under the window, which the entry closes; left open, its 決定 answered a
// mode that no longer held and closed as if accepted, sending nothing. The next change is sent.
TEST_F(ProfileScene, AnEntryAfterARefusedChangeClosesTheWindowAndTheNextChangeIsSent) {
  server.Refuse<PlayerInfoChangeCmd>(ActionTypeMask::REFRESH);
  TypeName("小溪");
  ASSERT_TRUE(RunUntil([this] { return shell.window.has_value(); }));
  ASSERT_NO_FATAL_FAILURE(EnterAnew());
  ASSERT_TRUE(RunUntil([] { return NameWindowCtrl().FinishedClose(); }));
  EXPECT_EQ(shown->currentMode(), Mode::TOP);

  server.Answer<PlayerInfoChangeCmd>(Accepted("小溪"));
  TypeName("小溪");
  ASSERT_TRUE(RunUntil([] { return NameWindowCtrl().FinishedClose(); }));
  EXPECT_EQ(server.Requests<PlayerInfoChangeCmd>().size(), 2U);
  EXPECT_EQ(TextAt(Card(), "Profile/Txt_UserName"), "小溪");
}

TEST_F(ProfileScreen, ARefusedOrEmptyNameKeepsTheWindowWithItsReason) {
  TypeName("");
  EXPECT_TRUE(server.Requests<PlayerInfoChangeCmd>().empty());
  EXPECT_EQ(TextAt(NameWindow(), "Base/Window/Massage_03"), "請輸入名稱");

  server.Answer<PlayerInfoChangeCmd>({.result_name = 0, .result_comment = 1});
  Tap(NameWindow().At("Base/Window/InputField"_path));
  NameWindow().At<ui::InputField>("Base/Window/InputField"_path).SetText("官方");
  Tap(NameWindow().At("Base/Window/ButtonR"_path));
  ASSERT_TRUE(RunUntil(ScriptedServer::IsIdle));
  RunFrames(15);
  EXPECT_TRUE(NameWindowCtrl().FinishedOpen());
  EXPECT_TRUE(NameWindow().At("Base/Window/Massage_03"_path).IsActive());
  EXPECT_EQ(TextAt(NameWindow(), "Base/Window/Massage_03"), "無法使用此名稱");
}

TEST_F(ProfileScreen, TheAvatarIsSentOnLeavingOnlyWhenItChanged) {
  for (const int flips : {2, 1}) {
    for (int i = 0; i < flips; ++i) Tap(Card().At("Profile/Btn_Gender"_path));
    if (flips == 1) server.Answer<PlayerInfoChangeCmd>();
    screen.RequestUpdateAvater();
    ASSERT_TRUE(RunUntil(ScriptedServer::IsIdle));
    RunFrames();
  }
  ASSERT_EQ(server.Requests<PlayerInfoChangeCmd>().size(), 1U);
  EXPECT_EQ(server.Requests<PlayerInfoChangeCmd>()[0].playerInfo.player_type, 2);
}

// The login bonus's character button switches between the favourite and a random friend: each tap sends the other
// choice, and the button shows the choice that the answer holds.
TEST_F(ProfileScreen, TheLoginBonusButtonSwitchesBetweenTheFavouriteAndARandomFriend) {
  Node& button = Card().At("Btn_LoginBonusChara"_path);
  const auto shows = [&button](bool random) {
    EXPECT_EQ(button.At("BaseImage/Chara_Random"_path).IsActive(), random);
    EXPECT_EQ(button.At("BaseImage/Chara_Favorite"_path).IsActive(), !random);
  };
  shows(false);
  for (const bool random : {true, false}) {
    SCOPED_TRACE(random);
    server.Answer<OptionSetCmd>();
    Tap(button);
    ASSERT_TRUE(Answered());
    RunFrames(5);
    ASSERT_FALSE(server.Requests<OptionSetCmd>().empty());
    shows(random);
  }
}

// The favourite button turns the card to the favourite's choice: the profile, the helpers and the card's buttons give
// way to it.
// The card's copy puts the friend id that it shows on the clipboard, digits alone, and says so.
TEST_F(ProfileScreen, TheIdCopyPutsTheFriendIdInDigitsOnTheClipboard) {
  DataManager::DmUserInfo().friendId = 824442563;
  Tap(Card().At("Profile/Btn_Id"_path));
  ASSERT_TRUE(RunUntil([] { return CanvasManager::HdlOpenWindowBasic().FinishedOpen(); }));
  EXPECT_EQ(platform::Service<platform::Desktop>().Clipboard(), "824442563");
  EXPECT_EQ(CanvasManager::HdlOpenWindowBasic().m_TitleText->Text(), "已複製完成");
  EXPECT_EQ(Message(), "請直接貼上使用");
  Choose("ButtonC");
  RunFrames(15);
  EXPECT_FALSE(CanvasManager::HdlOpenWindowBasic().FinishedOpen());
}

TEST_F(ProfileScreen, TheFavouriteButtonTurnsTheCardToTheFavouritesChoice) {
  for (const std::string_view shown : {"Profile", "Helper", "Btn_Favorite", "Btn_LoginBonusChara"}) {
    EXPECT_TRUE(Card().At(EnginePath(shown)).IsActive()) << shown;
  }
  Tap(Card().At("Btn_Favorite"_path), 60);
  for (const std::string_view hidden : {"Profile", "Helper", "Btn_Favorite", "Btn_LoginBonusChara"}) {
    EXPECT_FALSE(Card().At(EnginePath(hidden)).IsActive()) << hidden;
  }
}

}  // namespace
