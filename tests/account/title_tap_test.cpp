// The title's tap over the served sample content: what it asks before the game goes on, the terms and the picture's
// quality, decided at the tap by what the server's last status check said of the account.
#include <gmock/gmock.h>

#include "account/title/scene_title.h"
#include "assets/asset_manager.h"
#include "core/scene/scene_manager.h"
#include "core/scene/scene_table.h"
#include "engine/scene/engine_path.h"
#include "engine/scene/world.h"
#include "net/login/login_manager.h"
#include "tests/account/title_artwork.h"
#include "tests/support/ui/served_shell.h"
#include "tests/support/ui/window_look.h"

namespace {

using ORVFW::Login::LoginManager;

constexpr int kWaitFrames = 300;

class TitleTapTest : public ServedShell<> {
 protected:
  TitleTapTest() {
    title_artwork::Load();
    EXPECT_TRUE(RunUntil(&title_artwork::Loaded));
    SceneTable::Current().Add(SceneName::SceneTitle, Unowned([this]() -> Shared<BaseScene> {
                                return MakeShared<SceneTitle>(Unowned([this] { return AfterTitle(); }));
                              }));
  }

  // What the status check tells of the account, as the start-up's before the title and a sign-in's at it.
  void CheckStatus(int friendCode, bool termsAccepted) {
    server.Answer<StatusCheckCmd>({.friend_code = friendCode, .reaccept_flg = termsAccepted ? 1 : 0});
    LoginManager::StatusCheck(Unowned([](const StatusCheckCmd&) {}));
    ASSERT_TRUE(Answered());
  }
  bool EnterTitle() {
    SceneManager::Instance()->SetNextScene(SceneName::SceneTitle);
    return RunUntil([] {
      return !SceneManager::Instance()->IsSceneChange() &&
             SceneManager::Instance()->CurrentSceneName() == SceneName::SceneTitle;
    });
  }
  static Ref<Node> Shown(std::string_view text) {
    for (const Ref<Node>& root : World::Current().Roots()) {
      if (Ref<Node> label = window_look::ShownLabel(*root, text)) return label;
    }
    return nullptr;
  }
  // Waits until the game goes on or the text shows.
  bool WaitFor(std::string_view text) {
    return RunUntil([&] { return afterTitle > 0 || static_cast<bool>(Shown(text)); }, kWaitFrames) &&
           static_cast<bool>(Shown(text));
  }
  Routine AfterTitle() {
    ++afterTitle;
    co_return;
  }

  int afterTitle = 0;
};

struct TapCase {
  int codeAtOpening, codeAtTap;
  bool accepted, asksTerms, asksQuality;
  friend void PrintTo(const TapCase& c, std::ostream* os) {
    *os << "friend code " << c.codeAtOpening << " at the opening, " << c.codeAtTap << " at the tap, terms "
        << (c.accepted ? "accepted" : "not accepted");
  }
};

class TitleTapCases : public TitleTapTest, public testing::WithParamInterface<TapCase> {};

TEST_P(TitleTapCases, TheTermsAndTheQualityAreAskedByWhatTheAccountIsAtTheTap) {
  const TapCase& c = GetParam();
  ASSERT_NO_FATAL_FAILURE(CheckStatus(c.codeAtOpening, c.accepted));
  ASSERT_TRUE(EnterTitle());
  RunFrames(60);
  ASSERT_NO_FATAL_FAILURE(CheckStatus(c.codeAtTap, c.accepted));
  const Ref<Node> title = World::Current().Find("MainCanvasFront/SceneTitle"_path);
  ASSERT_TRUE(title);
  Tap(*title->FindDescendant("Base_Img"_path));
  ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Shown("立即遊玩")); }, kWaitFrames));
  RunFrames(30);
  Tap(*Shown("立即遊玩"));
  ASSERT_EQ(WaitFor("同意"), c.asksTerms);
  if (c.asksTerms) {
    Tap(*Shown("同意"));
    ASSERT_EQ(WaitFor("決定"), c.asksQuality);
    if (c.asksQuality) Tap(*Shown("決定"));
  }
  EXPECT_TRUE(RunUntil([this] { return afterTitle > 0; }, kWaitFrames * 4)) << "the game goes on";
}

INSTANTIATE_TEST_SUITE_P(Accounts, TitleTapCases,
                         testing::Values(TapCase{0, 0, false, true, true},   // a new player
                                         TapCase{0, 0, true, true, true},    // whatever the flag says
                                         TapCase{7, 7, true, false, false},  // one that has accepted them
                                         TapCase{7, 7, false, true, false},  // terms that changed since
                                         // Signed in at the title to an account that has accepted them, and to one
                                         // that has not: no longer a new player's question.
                                         TapCase{0, 7, true, false, false}, TapCase{0, 7, false, true, false}));

}  // namespace
