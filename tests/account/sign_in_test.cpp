/*
 * Takes the player through signing in, binding, unbinding and transfer as the windows offer them,
 * with a local server in the part of the auth and bind centres. A test scripts a queue of answers,
 * presses buttons by name, and then checks the messages, the flag kept for each login way and the
 * requests sent. Answers must be scripted before the press that uses them, because an empty queue
 * answers 404. The game's own server is separate, and transfers are scripted there.
 */
#include "engine/platform/services/sign_in.h"

#include <gmock/gmock.h>

#include "account/AuthSystem/auth_login.h"
#include "account/AuthSystem/cgui_open_window_ctrl_extension.h"
#include "account/AuthSystem/hx_config.h"
#include "account/bind/sel_bind_ctrl.h"
#include "account/login_way/login_way_flags.h"
#include "account/login_way/title_login.h"
#include "account/transfer/sel_transfer_ctrl.h"
#include "engine/platform/preferences.h"
#include "engine/platform/settings.h"
#include "engine/scene/engine_path.h"
#include "engine/ui/input_field.h"
#include "net/login/login_manager.h"
#include "net/manager.h"
#include "tests/support/Modules/captured_log.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/ui/shell_test.h"
#include "ui/widgets/cgui_button_ctrl.h"

namespace {

using HX::AuthResult;
using HX::LoginWay;
using testing::HasSubstr;
using namespace HX::GameModel;
using Answer = LocalServer::Answer;

// Enough frames for an exchange, or for one window to give way to the next.
constexpr int kSettle = 20;
// The answer to a login that succeeds. Its values start with "secret" so that a test can search
// the log for them.
const Answer kToken{R"({"Token":"secret-token","IOKey":"secret-key"})"};
const Answer kBroken{.status = 500};

// Both centres answer from one queue.
class SignInTest : public ShellTest {
 protected:
  // The row is found by its ServerUrl, which is therefore the current server root. AuthCenterUrl
  // carries two surplus slashes on purpose: the address built from it must come out without them.
  // The doubled braces are fmt's way to write single ones.
  SignInTest() {
    platform::Settings::Current().Override(
        fmt::format("publisher: {{environments: [{{ServerUrl: '{0}', AuthCenterUrl: '{1}//', BindCenterUrl: '{1}'}}]}}",
                    ORVFW::Http::Manager::ServerRoot("sim"), centres.Url()));
    server.AlwaysAnswer<StatusCheckCmd>();
    login.Init(panel);
  }

  // Replaces what is left of the queue and forgets earlier requests, so a count or index into
  // requests starts at the latest Script. The lock guards both against Serve.
  void Script(std::deque<Answer> next) {
    const std::lock_guard lock(mutex);
    answers = std::move(next);
    requests.clear();
  }
  Answer Serve(const LocalServer::Request& request) {
    const std::lock_guard lock(mutex);
    // Recorded before the queue is looked at, so a request that gets 404 counts too. Line breaks
    // and spaces are removed, which lets tests compare the body as one compact line.
    requests.push_back(request.target + " " + Replace(Replace(request.body, "\n", ""), " ", ""));
    if (answers.empty()) return {.status = 404};
    const Answer answer = answers.front();
    answers.pop_front();
    return answer;
  }

  void Press(std::string_view name) {
    RunFrames(kSettle);
    // Only active nodes are searched, so a hidden button of the same name is not tapped. The first
    // match ends the search, and none at all fails the test.
    for (const Ref<Node>& node : panel.Subtree(Search::kActive)) {
      if (node->Name() == name) return Tap(*node, kSettle);
    }
    ADD_FAILURE() << name << " does not show";
  }
  // The message of the open window, which is then answered.
  std::string Dismiss(std::string_view button = "ButtonC") {
    RunFrames(kSettle);
    std::string message;
    for (const auto& window : panel.GetAllInChildren<CguiOpenWindowCtrl>()) {
      // The text is read before the press, which may already bring up the next window. If no
      // window has finished opening, the message stays empty.
      if (window->FinishedOpen()) message = window->m_MassageText->Text();
    }
    Press(button);
    return message;
  }
  // Fills the first input field found under the panel and confirms with ButtonR, so the window
  // that asks must be the one open.
  void Type(const std::string& text) {
    RunFrames(kSettle);
    panel.GetInChildren<ui::InputField>()->SetText(text);
    Press("ButtonR");
  }
  // Outcome stays empty for as long as the login runs, including each return to its window after a
  // refusal.
  Routine RunLogin() { outcome = co_await login.Run(); }
  void OpenLoginWindow() { login.StartRoutine(RunLogin()); }
  // Back means two things: the login window is open again, and the refused attempt has left no way
  // bound.
  bool IsBackAtTheLoginWindow() {
    RunFrames(kSettle);
    return login.TitleInfo->LoginWindow->FinishedOpen() && !LoginWayFlags::IsAnyBound();
  }

  CapturedLog log;
  Node& panel = SceneManager::CreateEmptyPanelByBaseCanvas(SceneManager::CanvasType::FRONT, "Title");
  TitleLogin& login = panel.Add<TitleLogin>();
  std::optional<TitleLogin::Outcome> outcome;
  std::mutex mutex;
  std::deque<Answer> answers;
  std::vector<std::string> requests;
  // Declared last, so it is destroyed first: Serve uses the mutex, the answers and the requests,
  // which must outlive the server.
  LocalServer centres{[this](const LocalServer::Request& request) { return Serve(request); }};
};

TEST_F(SignInTest, TheLoginWindowOffersNoAppleSignIn) {
  OpenLoginWindow();
  RunFrames(kSettle);
  ASSERT_TRUE(login.TitleInfo->LoginWindow->FinishedOpen());
  EXPECT_TRUE(login.TitleInfo->GoogleLogin->GetNode().IsActiveInHierarchy());
  EXPECT_FALSE(login.TitleInfo->AppleLogin->GetNode().IsActiveInHierarchy()) << "this edition has none";
}

TEST_F(SignInTest, TheRootMustMatchARowExactly) {
  EXPECT_EQ(AuthCenter::AuthCenterUtil::GetAuthCenterApiURL("/api/X"), centres.Url("/api/X"));
  // One added slash makes the root differ from the row's ServerUrl. No row is found then, so the
  // address is empty and the log says that the environment is not defined.
  ORVFW::Http::Manager::SetServerRoot("sim", ORVFW::Http::Manager::ServerRoot("sim") + "/");
  EXPECT_EQ(HXConfig::BindCenterUrl(), "");
  EXPECT_THAT(log.Take(), HasSubstr("沒有定義此環境"));
}

TEST_F(SignInTest, AuthLoginReportsOneResultForEachAttempt) {
  // This result makes the login ask again. The first case gets it twice and then a token, so it
  // sends three requests but reports a single Success.
  const Answer stale{R"({"AuthResult":4})"};
  const struct {
    LoginWay way;
    const char* user;
    std::deque<Answer> answers;
    AuthResult result;
    // The token seen by the callback, or "no process" when it is handed none. After a block or a
    // failed connection it is still the local sign-in's own token, as the centre's answer did not
    // replace it.
    const char* token;
  } cases[] = {{LoginWay::Google, "me", {stale, stale, kToken}, AuthResult::Success, "secret-token"},
               {LoginWay::Apple, "me", {{R"({"AuthResult":10000003,"Token":"t"})"}}, AuthResult::Continue, "t"},
               {LoginWay::Line, "me", {{R"({"AuthResult":3,"Token":"t"})"}}, AuthResult::IsBlocked, "local-line-me"},
               {LoginWay::Line, "me", {kBroken}, AuthResult::ConnectError, "local-line-me"},
               {LoginWay::Line, "me", {{"null"}}, AuthResult::ConnectError, "local-line-me"},
               {LoginWay::Line, "", {}, AuthResult::UserCancel, "no process"},
               {LoginWay::Google, "", {}, AuthResult::ThirdPartyFailure, "no process"},
               {LoginWay::Facebook, "me", {}, AuthResult::IOKeyError, "no process"}};
  for (const auto& one : cases) {
    World::System<platform::LocalSignIn>().user = one.user;
    Script(one.answers);
    std::vector<std::pair<AuthResult, std::string>> heard;
    AuthCenterSystem::AuthLogin auth;
    auth.ThirdPartyLogin(one.way, {&auth, [&](AuthResult result, const AuthCenterSystem::AuthLoginProcess* process) {
                                     heard.emplace_back(result, process ? process->AuthInfo.Token : "no process");
                                   }});
    RunFrames(2 * kSettle);
    // Exactly one report for each attempt, and below as many requests as answers: a cancelled or
    // failed sign-in must not reach the centre at all.
    EXPECT_THAT(heard, testing::ElementsAre(testing::Pair(one.result, one.token)));
    EXPECT_EQ(requests.size(), one.answers.size());
  }
  // Neither the centre's tokens nor those of the local sign-in may appear in the log.
  EXPECT_THAT(log.Take(), testing::Not(testing::AnyOf(HasSubstr("secret"), HasSubstr("local-"))));
}

TEST_F(SignInTest, OnlyAnAnsweredFetchChangesTheFlags) {
  LoginWayFlags::SetBound(LoginWay::Line, true);
  // A server error, a body that is no JSON and a refusing result must each leave the flag as it
  // was.
  for (const Answer& failure : {kBroken, Answer{"<html>"}, Answer{R"({"Result":7})"}}) {
    Script({failure});
    routines.Start(LoginWayFlags::FetchFromBindCentre());
    RunFrames(kSettle);
    EXPECT_TRUE(LoginWayFlags::IsBound(LoginWay::Line));
  }
  // A good answer lists all bound ways and replaces the flags as a whole: Google and Facebook are
  // set, and Line is cleared because it is not in the list.
  Script({{R"({"BindingAccountInfos":[6,2]})"}});
  routines.Start(LoginWayFlags::FetchFromBindCentre());
  RunFrames(kSettle);
  EXPECT_FALSE(LoginWayFlags::IsBound(LoginWay::Line));
  EXPECT_TRUE(LoginWayFlags::IsBound(LoginWay::Google) && LoginWayFlags::IsBound(LoginWay::Facebook));
}

TEST_F(SignInTest, OnlyASuccessfulUnbindingClearsItsFlag) {
  LoginWayFlags::SetBound(LoginWay::Line, true);
  LoginWayFlags::SetBound(LoginWay::Google, true);
  OpenLoginWindow();
  // Three presses, three answers: a server error, a refusal and, with Result 2, a success. Only
  // the last may clear the flag, hence true, true, false.
  Script({kBroken, {R"({"Result":8})"}, {R"({"Result":2})"}});
  for (const bool isStillBound : {true, true, false}) {
    Press("LineUnBind");
    EXPECT_EQ(LoginWayFlags::IsBound(LoginWay::Line), isStillBound);
  }
  EXPECT_TRUE(LoginWayFlags::IsBound(LoginWay::Google));
  // The button follows its flag: it goes for Line and stays for Google, which was not unbound.
  EXPECT_FALSE(login.TitleInfo->LineUnBind->GetNode().IsActiveInHierarchy());
  EXPECT_TRUE(login.TitleInfo->GoogleUnBind->GetNode().IsActiveInHierarchy());
  EXPECT_THAT(requests.at(0), HasSubstr(R"("loginWay":31)"));
}

TEST_F(SignInTest, AnUnbindingGoesOnWhenTheDiskRefusesTheFlags) {
  // Not even the preferences of a new player fit.
  constexpr rlim_t kFull = 8;
  const TemporaryFolder folder;
  platform::Preferences::Current().Open(folder / "preferences");
  LoginWayFlags::SetBound(LoginWay::Line, true);
  OpenLoginWindow();
  Script({{R"({"Result":2})"}});
  {
    // The limit covers only the press. Saving has to fail within it, which SaveFailed confirms;
    // otherwise the checks below would prove nothing about a refused write.
    const FileSizeLimit full(kFull);
    Press("LineUnBind");
    EXPECT_TRUE(platform::Preferences::Current().SaveFailed());
  }
  // The flag is cleared in memory and the button hidden even though the file could not be written.
  EXPECT_FALSE(LoginWayFlags::IsBound(LoginWay::Line));
  EXPECT_FALSE(login.TitleInfo->LineUnBind->GetNode().IsActiveInHierarchy());
}

// A way offers its unbinding only while the account is bound through it.
TEST_F(SignInTest, OnlyDevelopersCanForgetEveryPreference) {
  LoginWayFlags::SetBound(LoginWay::Line, true);
  OpenLoginWindow();
  RunFrames(kSettle);
  EXPECT_TRUE(login.TitleInfo->LineUnBind->GetNode().IsActiveInHierarchy());
  for (const Ref<CguiButtonCtrl>& unbound :
       {login.TitleInfo->GoogleUnBind, login.TitleInfo->PhoneUnBind, login.TitleInfo->DeletePlayerPrefs}) {
    // DeletePlayerPrefs is in the same list as the ways that are not bound: this player sees none
    // of them.
    EXPECT_FALSE(unbound->GetNode().IsActiveInHierarchy()) << unbound->GetNode().Path();
  }
}

TEST_F(SignInTest, RefusalsLeadBackToTheLoginWindow) {
  const Answer owned{R"({"Result":1,"Account":"other","TransferId":"T"})"};
  OpenLoginWindow();
  // The first press uses one answer, since the login itself fails. Each later one uses two, first
  // the token from the auth centre and then the binding's result.
  Script({{R"({"AuthResult":13})"}, kToken, {R"({"Result":9,"Account":"me"})"}, kToken, owned, kToken, owned});
  Press("GoogleLogin");
  EXPECT_EQ(Dismiss(), "Auth異常，Error Code:AuthFailure");
  Press("GoogleLogin");
  EXPECT_EQ(Dismiss(), "帳號無法重複綁定");
  Press("GoogleLogin");
  // ButtonL declines to take over the other account, so no transfer may have been sent.
  EXPECT_THAT(Dismiss("ButtonL"), HasSubstr("是否覆蓋"));
  EXPECT_TRUE(server.Requests<AccountTransferCmd>().empty());

  // Now the takeover is accepted, and it is the game's server that refuses it, with 103, shown by
  // name in the window.
  server.Script<AccountTransferCmd>({R"({"result":103})"});
  Press("GoogleLogin");
  Dismiss("ButtonR");
  EXPECT_EQ(Dismiss(), "登入失敗: TRANSFER_PASSWORD_DIFFER");
  EXPECT_TRUE(IsBackAtTheLoginWindow());

  // Result 4 brings two windows one after the other and then ends the login, unlike the refusals
  // above: outcome is set, and the mask must not be left over the title.
  Script({kToken, {R"({"Result":4})"}});
  Press("LineLogin");
  EXPECT_EQ(Dismiss(), "登入錯誤 :　 AuthFail");
  EXPECT_EQ(Dismiss(), "連線錯誤");
  EXPECT_EQ(outcome, TitleLogin::Outcome::kFailed);
  EXPECT_FALSE(login.TitleInfo->Mask->IsActive());
}

TEST_F(SignInTest, ALostVerificationIsNoSuccess) {
  OpenLoginWindow();
  // Sending the number succeeds and gives the session; the answer to the code is then lost to a
  // server error.
  Script({{R"({"Session":"s"})"}, kBroken});
  Press("PhoneLogin");
  Type("0912345678");
  Type("1111");
  EXPECT_EQ(Dismiss(), "Http異常 : -1");
  EXPECT_TRUE(IsBackAtTheLoginWindow());
  // The number gets the prefix +886 and keeps its leading 0. The session from the first answer has
  // to return in the second request together with the code.
  EXPECT_THAT(requests,
              testing::ElementsAre(
                  R"(/api/PhoneSignInOnSendPhoneNumber {"GameId":"Quorrel","PhoneNumber":"+8860912345678",)"
                  R"("Country":"","PhoneAuthId":5,"VellorLanguage":0})",
                  R"(/api/PhoneSignInOnSendSMSVerify {"LoginWay":103,"Account":"+8860912345678","Token":"","IOKey":"",)"
                  R"("DeviceId":"","ThirdPartyName":"","GameId":"Quorrel","Session":"s","SMSCode":"1111",)"
                  R"("Country":"","PhoneAuthId":5,"VellorLanguage":0})"));
}

// A wrong text-message code keeps the code's window open with its error line, for another try.
TEST_F(SignInTest, AWrongCodeAsksAgainWithItsErrorLine) {
  OpenLoginWindow();
  // The same AuthResult 13 ended the attempt in the refusals' test; with PhoneNumberSignInResult
  // 106 beside it, the code is asked for again. The broken third answer then ends the attempt.
  Script({{R"({"Session":"s"})"}, {R"({"AuthResult":13,"PhoneNumberSignInResult":106})"}, kBroken});
  Press("PhoneLogin");
  Type("0912345678");
  const Ref<Node> error = panel.FindDescendant("PhoneTextWindow"_path)->At("Base/Window/Error"_path);
  EXPECT_FALSE(error->IsActiveInHierarchy()) << "before any code";
  Type("1111");
  RunFrames(kSettle);
  EXPECT_TRUE(error->IsActiveInHierarchy());
  Type("2222");
  EXPECT_EQ(Dismiss(), "Http異常 : -1");
  EXPECT_EQ(requests.size(), 3U) << "the second code was sent too";
}

TEST_F(SignInTest, TheBindingScreenNeverTakesAnAccountOver) {
  panel.Add<SelBindCtrl>().Init();
  // Result 1 means that the login belongs to another account. The title offers a takeover then,
  // but here the last window only asks for a different account.
  Script({kToken, {R"({"Result":1,"Account":"other"})"}});
  Press("Btn_Google");
  Dismiss("ButtonR");
  Dismiss("ButtonR");
  EXPECT_EQ(Dismiss(), "請登入其他未綁定的帳號");
  EXPECT_FALSE(LoginWayFlags::IsAnyBound());
}

TEST_F(SignInTest, AWindowWithoutItsVeilGetsItBackOnClosing) {
  CguiOpenWindowCtrl& window = CanvasManager::HdlOpenWindowBasic();
  HX::Sovrin::Extension::CguiOpenWindowCtrlExtension::SetUpNoBgMask(
      window, "", "", CguiOpenWindowCtrl::GetButtonPreset(PresetType::CLOSE), true, nullptr, nullptr);
  window.Open();
  // The window is shared, so hiding its veil must last only while this message is open; without
  // the restoring on close, the next message would have none.
  EXPECT_FALSE(window.GetNode().At("Base/Veil"_path).IsActive());
  Choose("ButtonC");
  EXPECT_TRUE(window.GetNode().At("Base/Veil"_path).IsActive());
}

TEST_F(SignInTest, AReturnDuringThePasswordWindowDoesNotSpoilTheNext) {
  Enter(SceneName::SceneAccountTransfer);
  SceneTable::Current().Add<BaseScene>(SceneName::SceneOtherMenuTop);
  auto& transfer = panel.Add<SelTransferCtrl>();
  transfer.Init();
  transfer.Setup(true);
  Press("Btn_Pass");
  // The return is pressed while the password window is still open, and must not leave the scene.
  transfer.OnClickReturnButton();
  // Tapped directly, because this window hangs under the system's middle area and Press searches
  // only the panel.
  Tap(*CanvasManager::SystemMiddleArea().FindDescendant("ButtonL"_path), 60);
  EXPECT_EQ(SceneManager::Instance()->CurrentSceneName(), SceneName::SceneAccountTransfer);
  // With the window gone the same button has to work again and lead to the menu.
  transfer.OnClickReturnButton();
  EXPECT_TRUE(RunUntil([] { return SceneManager::Instance()->CurrentSceneName() == SceneName::SceneOtherMenuTop; }));
}

}  // namespace
