#include <gmock/gmock.h>

#include "engine/base/frame_time.h"
#include "engine/platform/device.h"
#include "net/commands_in_flight.h"
#include "net/connection.h"
#include "net/data_link.h"
#include "net/manager.h"
#include "net/net_settings.h"
#include "net/protocol/account.h"
#include "net/protocol/digests.h"
#include "net/protocol/mission.h"
#include "net/protocol/player.h"
#include "net/protocol/system.h"
#include "tests/support/engine/scene/world_test.h"
#include "tests/support/net/scripted_server.h"
#include "tests/support/problems.h"

namespace {

using namespace ORVFW::Http;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Phase = Command::Phase;

constexpr int kFramesPerSecond = 30;

class CommandTest : public WorldTest, public Tracked {
 protected:
  // Outcomes are "ok", "error <id>" and "retry <id>".
  template <class Cmd>
  Shared<Cmd> Wire(Shared<Cmd> cmd) {
    Command::SetupRequest(
        cmd, {this, [this](auto&) { outcomes.push_back("ok"); }},
        {this, [this](auto& failed) { outcomes.push_back(fmt::format("error {}", failed->response->error_code->id)); }},
        {this, [this](auto&, const ErrorCode& error) { outcomes.push_back(fmt::format("retry {}", error.id)); }});
    return cmd;
  }

  int FramesUntil(const Shared<Command>& cmd, Phase phase) {
    int frames = 0;
    EXPECT_TRUE(RunUntil([&] { return cmd->GetPhase() == phase || !++frames; }));
    return frames;
  }

  void Drain() { ASSERT_TRUE(RunUntil(ScriptedServer::IsIdle)); }

  ScriptedServer server;
  std::vector<std::string> outcomes;
};

TEST_F(CommandTest, PostsTheScrambledRequestAndReadsTheTypedAnswer) {
  Manager::SetAccountEncryptKey("0123456789abcdef");
  server.Answer<NewFlgGetListCmd>({.new_flg_list = {{.any_id = 5}}});
  const std::int64_t created = clock.LocalNow().ticks;
  const auto cmd = Wire(NewFlgGetListCmd::Create(3));
  Drain();

  const ScriptedServer::Received sent = server.All().at(0);
  EXPECT_EQ(sent.method, "POST");
  EXPECT_EQ(sent.json, fmt::format(R"({{"_tm_":{},"account":"","platform":0,"category":3}})", created));
  EXPECT_EQ(sent.form, "param=" + Scramble(sent.json, "0123456789abcdef", NetSettings::Get().digest_padding));
  EXPECT_EQ(sent.headers.at("Content-Type"), "application/x-www-form-urlencoded");
  EXPECT_EQ(sent.headers.at("Accept-Encoding"), "gzip");
  EXPECT_EQ(sent.headers.at("User-Agent"), Manager::UserAgent(kGameServer));
  EXPECT_EQ(cmd->GetResponse()->new_flg_list.at(0).any_id, 5);
  EXPECT_THAT(outcomes, ElementsAre("ok"));
}

TEST_F(CommandTest, TakesRootKeyAndMethodFromItsDescriptorWhenCreated) {
  std::string rootWithoutSlash = server.RootUrl();
  rootWithoutSlash.pop_back();
  Manager::SetServerRoot(kRootServer, rootWithoutSlash);
  server.Answer<GetUrlCmd>();
  server.Answer<DbgRegistAccountCmd>();
  GetUrlCmd::Create("1.0.0", 0);
  DbgRegistAccountCmd::Create("a b");
  Manager::SetServerRoot(kGameServer, "http://127.0.0.1:1/");
  Manager::SetDefaultEncryptKey("CHANGED");
  Drain();

  const auto sent = server.All();
  const NetSettings& settings = NetSettings::Get();
  EXPECT_THAT(server.Endpoints(), ElementsAre("common/GetUrl.do", "dbg/DbgRegistAccount.do"));
  EXPECT_EQ(sent.at(0).method, "GET");
  EXPECT_EQ(sent.at(0).form, "param=" + Scramble(sent.at(0).json, settings.default_key, settings.digest_padding));
  EXPECT_THAT(sent.at(1).form, testing::EndsWith("%22dbg_account%22%3A%22a%20b%22%7D"));
}

TEST_F(CommandTest, AbsentAndEmptyListsDifferInBothDirections) {
  server.Script<MissionBonusAcceptCmd>({R"({"assets":{"update_item_list":[],"update_chara_list":null}})"});
  const auto cmd = MissionBonusAcceptCmd::Create(std::nullopt, std::vector<Protocol::AcceptMission>());
  Drain();

  EXPECT_THAT(server.All().at(0).json, HasSubstr(R"("mission_id_list":null,"accept_mission_list":[])"));
  const Protocol::Assets& assets = cmd->GetResponse()->assets;
  EXPECT_TRUE(assets.update_item_list);
  EXPECT_FALSE(assets.update_chara_list || assets.update_photo_list || assets.player_info);
}

TEST_F(CommandTest, EachKindOfAnswerHasOneOutcome) {
  const std::string zipped = Gzip(R"({"optionList":[1]})");
  // A command's answer is bound to 8 MB as it comes and 32 MB inflated; blanks before the object leave it valid.
  const auto padded = [](std::size_t size) { return std::string(size - 2, ' ') + "{}"; };
  const std::pair<ScriptedServer::Reply, const char*> cases[] = {
      {{padded(std::size_t{8} << 20)}, "ok"},
      {{padded((std::size_t{8} << 20) + 1)}, "retry 60003"},
      {{Gzip(padded(std::size_t{32} << 20))}, "ok"},
      {{Gzip(padded((std::size_t{32} << 20) + 1))}, "retry 60003"},
      {{"{}"}, "ok"},
      {{R"({"error_code":null})"}, "ok"},
      {{R"({"error_code":{"id":0,"typ":4,"msg":"x"}})"}, "ok"},
      {{zipped}, "ok"},
      {{R"({"error_code":{"id":77}})"}, "error 77"},
      {{"{}", 500}, "retry 60003"},
      {{"{}", 304}, "retry 60003"},
      {{zipped.substr(0, zipped.size() - 4)}, "retry 60003"},
      {{""}, "retry 60003"},
      {{"null"}, "retry 60003"},
      {{R"({"optionList":[1)"}, "retry 60003"},
      {{R"({"optionList":"x"})"}, "retry 60003"},
  };
  for (const auto& [reply, outcome] : cases) {
    SCOPED_TRACE(reply.body.substr(0, 40));
    outcomes.clear();
    server.Script<OptionGetCmd>(reply);
    const auto cmd = Wire(OptionGetCmd::Create());
    RunFrames(5);
    EXPECT_THAT(outcomes, ElementsAre(outcome));
    EXPECT_EQ(ORVFW::Http::IsCmdProcessing(), std::string_view(outcome).starts_with("retry"));
    cmd->Exit();
    Drain();
  }
}

TEST_F(CommandTest, APausedCommandHoldsTheQueueAndItsRetryRepeatsTheRequest) {
  server.Script<OptionGetCmd>({.status = 503});
  server.AlwaysAnswer<OptionGetCmd>();
  const auto first = Wire(OptionGetCmd::Create());
  const auto second = Wire(OptionGetCmd::Create());
  Manager::Add(first);
  RunFrames(20);
  EXPECT_EQ(first->GetPhase(), Phase::Pause);

  first->Retry();
  FramesUntil(first, Phase::Exit);
  EXPECT_EQ(second->GetPhase(), Phase::Begin);
  Drain();

  const auto requests = server.Requests<OptionGetCmd>();
  ASSERT_EQ(requests.size(), 3);
  EXPECT_EQ(requests[1]._tm_, requests[0]._tm_);
  EXPECT_EQ(requests[2]._tm_, requests[0]._tm_ + 1);
  EXPECT_EQ(first->RetryCount(), 1);
  EXPECT_THAT(outcomes, ElementsAre("retry 60003", "ok", "ok"));
}

TEST_F(CommandTest, ARequeuedCommandGoesAheadOfThoseThatHaveNotStarted) {
  server.Refuse<OptionGetCmd>(ActionTypeMask::RETRY, 9);
  server.Answer<OptionGetCmd>();
  server.Answer<PlayVideoCmd>();
  const auto refused = Wire(OptionGetCmd::Create());
  PlayVideoCmd::Create(1);
  FramesUntil(refused, Phase::Exit);

  refused->Retry();
  Manager::Requeue(refused);
  Drain();
  EXPECT_THAT(server.Endpoints(), ElementsAre("OptionGet.do", "OptionGet.do", "PlayVideo.do"));
  EXPECT_THAT(outcomes, ElementsAre("error 9", "ok"));
}

TEST_F(CommandTest, KeepsTheServersPauseBeforeEachSendUntilItIsLifted) {
  server.Script<OptionGetCmd>({R"({"client_wait":1.5})"});
  server.AlwaysAnswer<OptionGetCmd>();
  Wire(OptionGetCmd::Create());
  Drain();
  for (const int expected : {1 + kFramesPerSecond * 3 / 2, 1}) {
    EXPECT_NEAR(FramesUntil(Wire(OptionGetCmd::Create()), Phase::ReqWait), expected, expected > 1 ? 1 : 0);
    Drain();
  }
}

TEST_F(CommandTest, TimesOutInRealTimeAndIgnoresTheLateAnswer) {
  FrameTime::SetScale(0);
  server.Script<ServerConfigCmd>({.withheld = true});
  server.Answer<PlayVideoCmd>();
  const auto cmd = Wire(ServerConfigCmd::Create(0));
  FramesUntil(cmd, Phase::ReqWait);
  EXPECT_NEAR(FramesUntil(cmd, Phase::Pause), 5 * kFramesPerSecond, 1);

  cmd->Exit();
  PlayVideoCmd::Create(1);
  Drain();
  EXPECT_THAT(outcomes, ElementsAre("retry 60001"));
}

TEST_F(CommandTest, ALostNetworkPausesBeforeAndDuringTheExchange) {
  bool& reachable = platform::Device::Current().networkReachable;
  server.AlwaysAnswer<OptionGetCmd>();
  const auto cmd = Wire(OptionGetCmd::Create());
  reachable = false;
  FramesUntil(cmd, Phase::Pause);
  EXPECT_THAT(server.All(), IsEmpty());

  reachable = true;
  cmd->Retry();
  FramesUntil(cmd, Phase::ReqWait);
  reachable = false;
  FramesUntil(cmd, Phase::Pause);
  EXPECT_THAT(outcomes, ElementsAre("retry 60002", "retry 60002"));
}

TEST_F(CommandTest, AServerThatIsDownIsAFailedExchangeNotALostNetwork) {
  // Nothing listens on this port of the loopback address, which refuses the connection.
  Manager::SetServerRoot(kGameServer, "http://127.0.0.1:1/");
  const auto cmd = Wire(OptionGetCmd::Create());
  FramesUntil(cmd, Phase::Pause);
  EXPECT_THAT(outcomes, ElementsAre("retry 60003"));
}

TEST_F(CommandTest, ExitFromAFailureHandlerFinishesInTheSameStep) {
  platform::Device::Current().networkReachable = false;
  OptionGetCmd::Create()->onUnavailable.Add([](const Shared<Command>& cmd) { cmd->Exit(); });
  RunFrames();
  EXPECT_FALSE(ORVFW::Http::IsCmdProcessing());
}

TEST_F(CommandTest, AnAbortedCommandReportsNoOutcome) {
  server.AlwaysAnswer<OptionGetCmd>();
  const auto cmd = Wire(OptionGetCmd::Create());
  cmd->onAbort.Add(this, [this](auto&) { outcomes.push_back("aborted"); });
  FramesUntil(cmd, Phase::ReqWait);
  Manager::Abort(cmd);
  EXPECT_FALSE(cmd->IsAccessing());
  Drain();
  EXPECT_THAT(outcomes, ElementsAre("aborted"));
}

TEST_F(CommandTest, ACallbackThatThrowsIsReportedOnceAndTheQueueGoesOn) {
  const ExpectedProblems problems;
  server.AlwaysAnswer<OptionGetCmd>();
  Command::SetupRequest(OptionGetCmd::Create(), [](auto&) { Fail("broken screen"); });
  Wire(OptionGetCmd::Create());
  Drain();
  EXPECT_THAT(problems.texts, ElementsAre(HasSubstr("broken screen")));
  EXPECT_THAT(outcomes, ElementsAre("ok"));
}

TEST_F(CommandTest, NothingIsQueuedWhileRequestsAreSwitchedOff) {
  DataLink::Get().requestsDisabled = [] { return true; };
  OptionGetCmd::Create();
  EXPECT_FALSE(ORVFW::Http::IsCmdProcessing());
}

TEST_F(CommandTest, CookiesGoWithLaterRequestsUntilTheyAreCleared) {
  server.Script<OptionGetCmd>({.setCookie = "visit=1"});
  server.AlwaysAnswer<OptionGetCmd>();
  OptionGetCmd::Create();
  OptionGetCmd::Create();
  Drain();
  Connection::ClearCookie();
  OptionGetCmd::Create();
  Drain();
  EXPECT_EQ(server.All().at(1).headers.at("Cookie"), "visit=1");
  EXPECT_FALSE(server.All().at(2).headers.contains("Cookie"));
}

}  // namespace
