// Calls of different accounts side by side: while one account's request is held in its work, another player's requests
// are answered, the held account's own next request waits its turn, and a request that changes the held account
// as well waits too and loses nothing of either.
#include <condition_variable>
#include <deque>
#include <future>
#include <thread>

#include "net/protocol/home.h"
#include "tests/sandbox/sandbox_test.h"

namespace sandbox {
namespace {

using std::chrono::milliseconds;

// Longer than any call of these tests takes, in the slowest build.
constexpr auto kLongestCall = std::chrono::seconds(20);
// As long as a call that should wait is watched for having ended.
constexpr auto kWatched = milliseconds(300);

// Where a call of these tests waits, in the middle of its work, until the test lets it go on.
class Gate {
 public:
  void WaitInside() {
    std::unique_lock lock(mutex_);
    ++inside_;
    changed_.notify_all();
    changed_.wait(lock, [&] { return isOpen_; });
  }
  // Until that many calls have come in.
  bool AwaitInside(int calls) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, kLongestCall, [&] { return inside_ >= calls; });
  }
  void Open() {
    const std::scoped_lock lock(mutex_);
    isOpen_ = true;
    changed_.notify_all();
  }
  // Once every call has gone through.
  void Close() {
    const std::scoped_lock lock(mutex_);
    inside_ = 0;
    isOpen_ = false;
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  int inside_ = 0;
  bool isOpen_ = false;
};

Gate* gate = nullptr;

// A command of these tests alone: it marks the caller's account, and another one when named, then waits at the gate
// when asked to.
struct MarkAndWaitRequest : Request {
  std::string other;
  int mark = 0;
  int wait = 0;
  REQUEST_RECORD(other, mark, wait);
};

struct MarkAndWaitDescriptor {
  using Request = MarkAndWaitRequest;
  using Response = Protocol::Response;
  static constexpr ORVFW::Http::Endpoint kEndpoint{.url = "TestMarkAndWait.do"};
};

void OnMarkAndWait(Call& call, const MarkAndWaitRequest& request, Response&) {
  call.GetAccount().profile.options.push_back(request.mark);
  if (!request.other.empty()) {
    Account* other = call.OpenOther(request.other);
    Require(other != nullptr, "沒有這位玩家");
    other->profile.options.push_back(request.mark);
  }
  if (request.wait) gate->WaitInside();
}
[[maybe_unused]] const bool kIsServed =
    AddCommand(MarkAndWaitDescriptor::kEndpoint, &RunHandler<MarkAndWaitDescriptor, &OnMarkAndWait>);

class AccountLocksTest : public SandboxTest {
 protected:
  AccountLocksTest() {
    gate = &gate_;
    Register();
    held_ = me;
    Register();
    other_ = me;
  }
  ~AccountLocksTest() override {
    gate_.Open();
    for (std::future<void>& call : calls_) call.wait();
    gate = nullptr;
  }

  Message As(const RegistAccountResponse& account, MarkAndWaitRequest request) {
    me = account;
    return Compose<MarkAndWaitDescriptor>(request);
  }
  Message HomeCheckOf(const RegistAccountResponse& account) {
    me = account;
    return Compose<HomeCheckDescriptor>();
  }

  // Sends the message on a thread of its own, as a worker of the socket would.
  std::future<void>& Start(Message message) {
    calls_.push_back(
        std::async(std::launch::async, [this, message] { EXPECT_FALSE(Deliver(message).IsError()) << message.path; }));
    return calls_.back();
  }
  static bool HasEnded(const std::future<void>& call, milliseconds within) {
    return call.wait_for(within) == std::future_status::ready;
  }

  // The held account's first request, which changes it and waits at the gate.
  std::future<void>& StartHeld(int mark) {
    std::future<void>& held = Start(As(held_, {.mark = mark, .wait = 1}));
    EXPECT_TRUE(gate_.AwaitInside(1));
    return held;
  }

  std::vector<int> MarksOf(const RegistAccountResponse& account) const {
    return server->accounts.Find(account.account_id).value().profile.options;
  }

  Gate gate_;
  RegistAccountResponse held_;
  RegistAccountResponse other_;
  // A deque, whose elements stay where they are as more come.
  std::deque<std::future<void>> calls_;
};

TEST_F(AccountLocksTest, AnotherPlayersRequestsAreAnsweredWhileOneAccountIsHeld) {
  const std::future<void>& held = StartHeld(1);
  for (const Message& message : {HomeCheckOf(other_), As(other_, {.mark = 2})}) {
    EXPECT_TRUE(HasEnded(Start(message), kLongestCall)) << message.path;
  }
  EXPECT_FALSE(HasEnded(held, milliseconds(0)));
  EXPECT_THAT(MarksOf(other_), testing::Contains(2));

  gate_.Open();
  EXPECT_TRUE(HasEnded(held, kLongestCall));
  EXPECT_THAT(MarksOf(held_), testing::Contains(1));
}

TEST_F(AccountLocksTest, ARequestOfTheHeldAccountOrThatChangesItWaitsAndLosesNothing) {
  struct Case {
    const char* name;
    // Whose request it is, and the other account that it changes, if any.
    bool isTheHeldAccounts;
    bool changesTheHeldAccount;
  };
  for (const Case& each :
       {Case{"the held account's own", true, false}, Case{"another's that changes it", false, true}}) {
    SCOPED_TRACE(each.name);
    const std::vector<int> before = MarksOf(held_);
    gate_.Close();
    const std::future<void>& held = StartHeld(10);
    const Message waiting = each.isTheHeldAccounts
                                ? As(held_, {.mark = 11})
                                : As(other_, {.other = each.changesTheHeldAccount ? held_.account_id : "", .mark = 11});
    const std::future<void>& second = Start(waiting);
    EXPECT_FALSE(HasEnded(second, kWatched));

    gate_.Open();
    EXPECT_TRUE(HasEnded(held, kLongestCall));
    EXPECT_TRUE(HasEnded(second, kLongestCall));
    std::vector<int> expected = before;
    expected.insert(expected.end(), {10, 11});
    EXPECT_EQ(MarksOf(held_), expected);
  }
}

}  // namespace
}  // namespace sandbox
