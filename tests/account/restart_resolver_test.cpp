/*
 * Runs the resolver that settles at the title what becomes of an unfinished battle, against a
 * scripted server and a snapshot held in memory. Each case sets the snapshot and the server's
 * answer to the check, answers the windows in turn, and then compares the scene named next,
 * whether the snapshot survives and which restart types were reported. A separate test covers a
 * report that the server refuses.
 */
#include "account/title/restart_resolver.h"

#include "core/upcall.h"
#include "data/user/data_manager_user_info.h"
#include "engine/base/text.h"
#include "net/protocol/quest.h"
#include "tests/support/ui/shell_test.h"

namespace {

// The optional alone decides whether a battle is stored: without one GetRestart gives default
// Facts, and deleting makes IsRestart false.
struct StoredBattle final : BattleSnapshot {
  Facts GetRestart() override { return facts.value_or(Facts{}); }
  bool IsRestart() override { return facts.has_value(); }
  void DeleteRestart() override { facts.reset(); }
  std::optional<Facts> facts;
};

// The defaults describe a player with no snapshot, no battle on the server and no window to
// answer, so a case names only what differs.
struct Case {
  const char* name;
  std::optional<BattleSnapshot::Facts> stored;
  int questing = 0;
  int errorType = 0;
  bool inTutorial = false;
  // What each window says, and the button that answers it.
  std::vector<std::pair<const char*, const char*>> windows;
  bool resumes = false;
  // The restart_type of each report in the order sent: 1 resumes and 0 gives up. Empty means that
  // no report may be sent.
  std::vector<int> told;
};

constexpr BattleSnapshot::Facts kKnown{.hashId = 7};
constexpr const char* kOffer = "挑戰中的目前";
constexpr const char* kWarning = "確定進行嗎";

// ResumedOnSecondThought walks the loop: closing the offer brings the warning, ButtonL there
// returns to the offer, and ButtonR resumes with a single report of 1. FinishedMeanwhile drops its
// snapshot without a window or a report, because the server knows of no battle. SnapshotLost is
// the reverse: the server has a battle that cannot be restored here, so it is given up with 0.
const Case kCases[] = {
    {.name = "Nothing"},
    {.name = "FinishedMeanwhile", .stored = kKnown},
    {.name = "ResumedOnSecondThought",
     .stored = kKnown,
     .questing = 1,
     .windows = {{kOffer, "BtnClose"}, {kWarning, "ButtonL"}, {kOffer, "ButtonR"}},
     .resumes = true,
     .told = {1}},
    {.name = "GivenUp",
     .stored = kKnown,
     .questing = 1,
     .windows = {{kOffer, "ButtonL"}, {kWarning, "ButtonR"}},
     .told = {0}},
    {.name = "UnknownToTheServer",
     .stored = BattleSnapshot::Facts{},
     .windows = {{"Debug", "ButtonR"}},
     .resumes = true},
    {.name = "SnapshotLost", .questing = 1, .windows = {{"(-2)", "BtnClose"}}, .told = {0}},
    {.name = "ServerError", .stored = kKnown, .errorType = 4, .windows = {{"(4)", "ButtonC"}}, .told = {0}},
    {.name = "InTheTutorial", .stored = BattleSnapshot::Facts{}, .inTutorial = true, .windows = {{"(-3)", "ButtonC"}}},
};

class ResolverTest : public ShellTest {
 protected:
  // While the resolver waits, next stays empty, which tells waiting apart from a finished answer
  // of SceneName::None.
  Routine Resolve() { next = co_await resolver.ResolveAction(); }

  RestartResolver resolver;
  std::optional<SceneName> next;
};

class RestartResolverTest : public ResolverTest, public testing::WithParamInterface<Case> {};

TEST_P(RestartResolverTest, SettlesTheBattle) {
  const Case& given = GetParam();
  auto& battle = Upcall<BattleSnapshot>::Wire<StoredBattle>();
  battle.facts = given.stored;
  if (given.inTutorial) DataManager::DmUserInfo().tutorialSequence = TutorialUtil::Sequence::BATTLE_00;
  Protocol::QuestReStartCheckResponse check;
  check.questing = given.questing;
  check.error_type = given.errorType;
  server.Answer<QuestReStartCheckCmd>(check);
  server.AlwaysAnswer<QuestReStartCmd>();

  routines.Start(Resolve());
  for (const auto& [text, button] : given.windows) {
    // A window must have finished opening before its text is read and its button pressed, as the
    // same window object serves one message after another.
    ASSERT_TRUE(RunUntil([] { return CanvasManager::HdlOpenWindowBasic().FinishedOpen(); }));
    EXPECT_TRUE(HasText(Message(), text)) << Message();
    Choose(button);
  }
  ASSERT_TRUE(RunUntil([this] { return next.has_value(); }));

  EXPECT_EQ(*next, given.resumes ? SceneName::SceneBattle : SceneName::None);
  // The snapshot is kept just when the battle is resumed; giving up, an error or a finished battle
  // deletes it.
  EXPECT_EQ(battle.IsRestart(), given.resumes);
  EXPECT_EQ(Select(server.Requests<QuestReStartCmd>(), [](const auto& sent) { return sent.restart_type; }), given.told);
}

INSTANTIATE_TEST_SUITE_P(, RestartResolverTest, testing::ValuesIn(kCases),
                         [](const auto& info) { return info.param.name; });

// The resumption's report refused with an error whose window enters the title anew: the resolver waits under the
// window, and the reload has been asked for by the time that it names the battle, so that the scene manager, which
// keeps the first change asked for, enters the title; the snapshot stays for the next check.
TEST_F(ResolverTest, NamesTheBattleOnlyAfterTheReloadThatARefusedReportAsksFor) {
  auto& battle = Upcall<BattleSnapshot>::Wire<StoredBattle>();
  battle.facts = kKnown;
  Protocol::QuestReStartCheckResponse check;
  check.questing = 1;
  server.Answer<QuestReStartCheckCmd>(check);
  server.Refuse<QuestReStartCmd>(ORVFW::Http::ActionTypeMask::REFRESH);
  ASSERT_NO_FATAL_FAILURE(Enter(SceneName::SceneTitle));

  routines.Start(Resolve());
  Choose("ButtonR");
  ASSERT_TRUE(RunUntil([this] { return shell.window.has_value(); }));
  // Thirty more frames with the window open show that the resolver really waits for the answer:
  // neither a battle is named nor a scene asked for.
  RunFrames(30);
  EXPECT_FALSE(next.has_value());
  EXPECT_EQ(shell.requested, SceneName::None);
  // Answering the window is what asks for the title; only then may the resolver go on.
  shell.Press(0);
  ASSERT_TRUE(RunUntil([this] { return next.has_value(); }));
  EXPECT_EQ(shell.requested, SceneName::SceneTitle);
  EXPECT_EQ(*next, SceneName::SceneBattle);
  EXPECT_TRUE(battle.IsRestart());
}

}  // namespace
