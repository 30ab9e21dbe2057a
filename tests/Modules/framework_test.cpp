/*
 * Tests single components, config, the keeper, HTTP posts, JSON records and the state process.
 * FrameworkTest captures the log for the whole of a test, and its Post turns the web client's
 * callback into a return value by running frames. The HTTP tests talk to a LocalServer whose
 * handler decides the answer.
 */
#include <thread>

#include "Modules/Framework/Common/config.h"
#include "Modules/Framework/Common/keeper.h"
#include "Modules/Framework/Net/web_client_helper.h"
#include "Modules/Framework/Utilities/json_helper.h"
#include "Modules/Framework/Utilities/state_process.h"
#include "engine/base/waits.h"
#include "engine/platform/http.h"
#include "tests/support/Modules/captured_log.h"
#include "tests/support/engine/base/steps_routines.h"
#include "tests/support/engine/platform/local_server.h"
#include "tests/support/engine/scene/world_test.h"
#include "tests/support/problems.h"

namespace {

using namespace HX::Framework;
using namespace HX::Framework::Utilities;
using HX::Foundation::Net::HttpResult;
using testing::HasSubstr;

class FrameworkTest : public WorldTest {
 protected:
  std::pair<HttpResult, std::string> Post(const std::string& url) {
    const Pending<std::pair<HttpResult, std::string>> answer;
    Net::WebClientHelper::Post(
        url, R"({"token":"s3cret"})",
        Unowned([answer](HttpResult code, const std::string& text) { answer.Set({code, text}); }));
    // The routine waiting for the callback is stepped at each check of RunUntil, and Result is
    // read after it has ended.
    auto waiting = answer.Get();
    EXPECT_TRUE(RunUntil([&] { return !StepsRoutines::Step(waiting); }));
    return waiting.Result();
  }

  const CapturedLog log;
};

struct Lone : Common::Singleton<Lone> {};
struct PerScene : Common::SceneSingleton<PerScene> {};
struct Missing : Common::Config<Missing> {
  static constexpr std::string_view Folder = "Settings";
};

TEST_F(FrameworkTest, SingleComponentsAreMadeOnDemandUntilTheQuit) {
  const Ref<Lone> first = Lone::Instance();
  // A second Lone is not kept, so its Ref is empty by the check below, while the destroyed
  // PerScene is made again on demand.
  const Ref<Lone> second = Node::Create("Other").Add<Lone>();
  PerScene::Instance()->GetNode().Destroy();
  RunFrames();
  EXPECT_TRUE(!second && Lone::Instance() == first && PerScene::Instance());
  EXPECT_FALSE(Missing::Instance());
  EXPECT_EQ(log.Take(), "Settings/Missing is not exists|");
  // Destroyed before the quit, so that Instance would have to make a new one and shows that it no
  // longer does.
  first->DestroyNow();
  world.Quit();
  EXPECT_FALSE(Lone::Instance());
  EXPECT_THAT(log.Take(), HasSubstr("Lone' already destroyed on application quit."));
}

TEST_F(FrameworkTest, TheKeeperAndTheCacheStayWithWhatCameFirst) {
  const ExpectedProblems problems;
  Node& first = Node::Create("Kept").Add<Common::Keeper>().GetNode();
  first.SetActive(false);
  EXPECT_EQ(Common::Cache<Common::Keeper>::GetComponentsInChildren(first).size(), 1);
  // Under an inactive parent the duplicate first becomes active with the SetActive below, and it
  // is reported as the one problem.
  Node::Create("Kept", first).Add<Common::Keeper>();
  first.SetActive(true);
  EXPECT_EQ(Common::Keeper::GetInstance("Kept").Get(), &first);
  EXPECT_EQ(problems.texts.size(), 1);
  EXPECT_EQ(Common::Cache<Common::Keeper>::GetComponentsInChildren(first).size(), 1);
}

TEST_F(FrameworkTest, HttpStatusesBecomeResultsAndNoSecretIsLogged) {
  const LocalServer server([](const LocalServer::Request& request) {
    // The path gives the status: "/404" loses its slash and becomes 404, and stoi stops at the "?"
    // of "/202?key=s3cret".
    return LocalServer::Answer{request.body, std::stoi(request.target.substr(1))};
  });
  EXPECT_EQ(Post(server.Url("/200")), std::pair(HttpResult::OK, std::string(R"({"token":"s3cret"})")));
  EXPECT_EQ(Post(server.Url("/202?key=s3cret")).first, HttpResult::Accepted);
  EXPECT_EQ(Post(server.Url("/404")).first, HttpResult::NetworkError);
  EXPECT_THAT(log.Take(), AllOf(HasSubstr("Status Accepted"), HasSubstr("Network Error"), Not(HasSubstr("s3cret"))));
}

TEST_F(FrameworkTest, ASilentServerTimesOut) {
  std::atomic<bool> silent = true;
  const LocalServer server([&](const LocalServer::Request&) {
    silent.wait(true);
    return LocalServer::Answer{};
  });
  platform::Http::Current().patience = {};
  EXPECT_EQ(Post(server.Url()).first, HttpResult::NetworkError);
  EXPECT_NEAR(FrameTime::Real(), 30, 0.1);
  // The handler is still blocked in its wait. The store and the notification let it return, and
  // silent, declared before server, outlives it.
  silent = false;
  silent.notify_all();
}

struct Account : Common::JsonObject<Account> {
  std::optional<std::string> name;
  DateTime since;
  std::vector<int> ids;
  FIELDS(name, since, ids);
};

TEST_F(FrameworkTest, RecordsAreJsonAndAFailureQuotesNoValue) {
  // The unknown "other" is ignored, name and ids keep their defaults, and the half second is
  // dropped on writing.
  Account account = JsonHelper::FromJson<Account>(R"({"since":"2024-01-02T03:04:05.5Z","other":1})");
  EXPECT_EQ(account.ToString(), R"({"name":null,"since":"2024-01-02T03:04:05","ids":[]})");
  account.name = "a\",{";
  account.ids = {1};
  EXPECT_EQ(JsonHelper::ToJson(account),
            "{\n  \"name\": \"a\\\",{\",\n  \"since\": \"2024-01-02T03:04:05\",\n  \"ids\": [\n    1\n  ]\n}");
  // A string in place of the ids list makes the parse fail. The message keeps the keys but masks
  // the values.
  EXPECT_THAT([] { JsonHelper::FromJson<Account>(R"({"id":12345678,"ids":"s3cret"})"); },
              testing::ThrowsMessage<Error>(AllOf(
                  testing::StartsWith(R"(Can't parse {"id":***,"ids":"***"} to Account)"), Not(HasSubstr("s3cret")))));

  auto merged = JsonHelper::ParseObject(R"({"a":1,"b":{"x":1}})");
  // Merging is shallow: the second "b" replaces the first whole, so "x" is gone, while "a" stays
  // and "c" is added.
  JsonHelper::Merge(merged, JsonHelper::ParseObject(R"({"c":3,"b":{"y":2}})"));
  EXPECT_THAT(ValuesOf(merged), testing::ElementsAre("1", R"({"y":2})", "3"));
}

struct Process : StateProcess<Process> {
  std::string ran;
};

// Takes a frame and exits with its status, or throws when that is negative.
struct Step : IState<Process> {
  explicit Step(int status) : status(status) {}
  void OnEnter(Process& process) override { process.ran += "enter "; }
  Routine OnUpdate(Process* /*process*/) override {
    co_await NextFrame();
    if (status < 0) Fail("broken");
  }
  int OnExit(Process& /*process*/) override { return status; }
  int status;
};

TEST_F(FrameworkTest, StatesRunInOrderUntilOneFails) {
  // The middle step varies. With 0 all three steps enter and the run finishes with 0, and 7 ends
  // it after two. With -1 the step throws, and the finish status is 2147483647, the largest int,
  // not a step's own.
  for (const auto& [second, ran] :
       {std::pair(0, "enter enter enter 0"), {7, "enter enter 7"}, {-1, "enter enter 2147483647"}}) {
    Process process;
    process.OnFinish.Add([](int status, Process& ended) { ended.ran += std::to_string(status); });
    Routine run = process.Start({MakeShared<Step>(0), MakeShared<Step>(second), MakeShared<Step>(0)});
    EXPECT_TRUE(RunUntil([&] { return !StepsRoutines::Step(run); }));
    EXPECT_EQ(process.ran, ran);
    // A run cut short keeps its current state, and a complete one has none left.
    EXPECT_EQ(static_cast<bool>(process.CurrentState), second != 0);
  }
  EXPECT_THROW(StepsRoutines::Step(Process().Start({})), std::invalid_argument);
}

}  // namespace
