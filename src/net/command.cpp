/*
 * Drives a single server command through its phases. Execute is called repeatedly and does one
 * step per call: check the network, sit out the server's wait, send, poll the connection, parse
 * the answer and report it. Answers and dummies end in Report and then Finish, while a lost
 * network, a time-out or an unreadable answer goes through Suspend into Pause until Retry or Exit
 * moves the phase on. SendState is shared by all commands and carries the server's wait and the
 * last sequence number from one to the next.
 */
#include "net/command.h"

#include "engine/base/clock.h"
#include "engine/base/frame_time.h"
#include "engine/base/json.h"
#include "engine/base/text.h"
#include "engine/platform/device.h"
#include "engine/scene/world.h"
#include "engine/templates/record_asset.h"
#include "engine/templates/resources.h"
#include "net/connection.h"
#include "net/login/login_manager.h"
#include "net/manager.h"
#include "net/verbose.h"

namespace ORVFW::Http {
namespace {

struct SendState {
  float waitTime = 0;
  std::int64_t st_tm_counter = 0;
};

// The first number is the local clock's tick count and later ones add 1, so a seed of 5000 is
// followed by 5001. Seeding from the clock lets a new run start above the numbers of an earlier
// one, as long as the clock has not been set back.
std::int64_t NextSequenceNumber() {
  std::int64_t& last = World::System<SendState>().st_tm_counter;
  return last = last == 0 ? Clock::Current().LocalNow().ticks : last + 1;
}

ErrorCode ClientError(int id) { return {.msg = "網路連線異常\n請檢查連線狀況\n要重試嗎？", .tit = "重試", .id = id}; }

// The tolerance lets a timer summed from frame times count as full when it falls short by no more
// than that, instead of costing a further frame.
bool HasReached(double timer, float seconds) { return timer >= seconds - FrameTime::kTolerance; }

std::string KeyFor(Key key) {
  if (key == Key::kNone) return "";
  return key == Key::kAccount ? Manager::AccountEncryptKey() : Manager::DefaultEncryptKey();
}

}  // namespace

const std::array<ErrorCode, 3> Command::STATIC_ERROR_CODE_LIST = {ClientError(60001), ClientError(60002),
                                                                  ClientError(60003)};

bool Command::IsStaticErrorCode(int errorCode) {
  return std::ranges::find(STATIC_ERROR_CODE_LIST, errorCode, &ErrorCode::id) != STATIC_ERROR_CODE_LIST.end();
}

float Command::waitTime() { return World::System<SendState>().waitTime; }

void Command::SetupRequest(const Shared<Command>& cmd, Handler gameCallback, Handler errorCallback,
                           RetryHandler retryCallBack) {
  cmd->onSuccess.Add(Unowned([gameCallback](const Shared<Command>& answered) {
    // Stored before the game's callback runs, and shared: after an answer with client_wait 2, the
    // next command to pass CheckNetwork waits about two seconds before it sends.
    World::System<SendState>().waitTime = static_cast<float>(answered->response->client_wait);
    gameCallback(answered);
  }));
  cmd->onError.Add(std::move(errorCallback));
  const auto retryWith = [&](const ErrorCode& error) {
    return Unowned([retryCallBack, error](const Shared<Command>& failed) { retryCallBack(failed, error); });
  };
  // Unpacked by position, so the order of STATIC_ERROR_CODE_LIST decides which message and id goes
  // with which failure.
  const auto& [timeout, unavailable, clientError] = STATIC_ERROR_CODE_LIST;
  cmd->onTimeout.Add(retryWith(timeout));
  cmd->onUnavailable.Add(retryWith(unavailable));
  cmd->onClientError.Add(retryWith(clientError));
}

Command::Command() : tm_counter_(NextSequenceNumber()) {}
Command::~Command() = default;

// Needs a command already owned by a Shared, because shared_from_this fails otherwise; a
// constructor cannot call it. Key and server root are fixed here, so a later change in Manager
// does not reach a command that is already queued.
void Command::Setting(const Endpoint& endpoint) {
  Url = endpoint.url;
  Server = Manager::ServerRoot(std::string(endpoint.server));
  UserAgent = Manager::UserAgent(kGameServer);
  EncryptKey = KeyFor(endpoint.key);
  TimeoutTime = endpoint.timeout;
  IsPostMethod = endpoint.method == Method::kPost;
  Manager::Add(shared_from_this());
}

void Command::Execute() {
  // Unscaled time keeps time-outs and waits running at real speed when the game is slowed or
  // paused. Send sets this timer back to 0, so only the time since the last send counts towards
  // TimeoutTime.
  accessTimer_ += FrameTime::UnscaledDelta();
  switch (phase_) {
    case Phase::Begin:
    case Phase::Check:
      return CheckNetwork();
    case Phase::Wait:
      waitTimer_ += FrameTime::UnscaledDelta();
      if (HasReached(waitTimer_, waitTime())) Send();
      return;
    case Phase::ReqWait:
      return AwaitAnswer();
    case Phase::ReqFinished:
      return ReadAnswer();
    case Phase::Exit:
      return Finish();
    default:
      // Pause waits for Retry or Exit, and every other phase is left within the step that entered it.
      return;
  }
}

void Command::CheckNetwork() {
  phase_ = Phase::Check;
  // Tested before the network, so a dummy answers offline too and skips the server's wait.
  if (IsDummy) {
    phase_ = Phase::Dummy;
    std::string text;
    response = DummyParse(text);
    return Report();
  }
  if (!platform::Device::Current().networkReachable) return Suspend(Phase::InternetUnavailable, onUnavailable);
  isAccessing_ = true;
  if (waitTime() <= 0) return Send();
  waitTimer_ = 0;
  phase_ = Phase::Wait;
}

void Command::Send() {
  phase_ = Phase::ReqStart;
  // The number was drawn at construction, so a retry repeats it. Account and platform are read at
  // each send instead, and all three must be set before getRequestJson writes the text.
  request->_tm_ = tm_counter_;
  request->account = Login::LoginManager::Account();
  request->platform = Login::LoginManager::Platform();

  connection_ = std::make_unique<Connection>();
  connection_->UserAgent = UserAgent;
  connection_->EncryptKey = EncryptKey;
  connection_->IsPostMethod = IsPostMethod;
  connection_->Fields = getRequestJson();
  connection_->Request(Server + (Server.ends_with('/') ? "" : "/") + Url);
  accessTimer_ = 0;
  phase_ = Phase::ReqWait;
}

void Command::AwaitAnswer() {
  // The order decides ties: a lost network discards even an answer that has just arrived, while a
  // finished answer beats a time-out reached in the same step.
  if (!platform::Device::Current().networkReachable) {
    Suspend(Phase::InternetUnavailable, onUnavailable);
  } else if (!connection_->IsBusy()) {
    phase_ = Phase::ReqFinished;
  } else if (HasReached(accessTimer_, TimeoutTime)) {
    Suspend(Phase::Timeout, onTimeout);
  }
}

void Command::ReadAnswer() {
  response = connection_->IsError() ? nullptr : Parse(connection_->Bytes());
  connection_.reset();
  Report();
}

void Command::Report() {
  // An answer that cannot be parsed counts as one that did not arrive.
  if (!response) return Suspend(Phase::ClientError, onClientError);
  phase_ = response->IsError() ? Phase::ResError : Phase::ResSuccess;
  // Handlers see the phase and the response already set. Finish then puts the phase to Exit,
  // whatever a handler has made of it, and onFinished comes last.
  Notify(response->IsError() ? onError : onSuccess);
  Finish();
}

void Command::Finish() {
  phase_ = Phase::Exit;
  isAccessing_ = false;
  connection_.reset();
  Notify(onFinished);
}

// The phase names the failure while the handlers run, and dropping the connection first keeps a
// late answer out. A handler may call Exit, which finishes the command at once; Retry has to come
// after the handlers have returned, since the phase becomes Pause then.
void Command::Suspend(Phase failure, const Handlers& handlers) {
  Verbose::LogWarningFormat("a command failed: {}", failure);
  phase_ = failure;
  connection_.reset();
  Notify(handlers);
  if (phase_ == Phase::Exit) return Finish();
  phase_ = Phase::Pause;
}

// A handler that throws must neither block the queue nor have the answer delivered a second time.
void Command::Notify(const Handlers& handlers) {
  // Holds the command alive until the last handler has returned, even if one of them drops the
  // other references. The snapshot lets handlers add or clear listeners during the loop.
  const Shared<Command> self = shared_from_this();
  for (const Handler& handler : handlers.Snapshot()) {
    Guarded([&] { handler(self); }, [&] { return "callback of " + self->Url; });
  }
}

// The next Execute starts again at CheckNetwork, so network and server wait are both tested anew
// before the send.
void Command::Retry() {
  phase_ = Phase::Check;
  ++retryCount_;
}

void Command::Exit() { phase_ = Phase::Exit; }

// Unlike Exit, acts at once: the exchange is cancelled and onAbort runs within this call.
void Command::Abort() {
  isAccessing_ = false;
  connection_.reset();
  phase_ = Phase::Exit;
  Notify(onAbort);
}

// Calls no handler, not even onFinished or onAbort. The request, the endpoint's values and
// optionMap stay as they are.
void Command::Clear() {
  accessTimer_ = waitTimer_ = 0;
  response = nullptr;
  isAccessing_ = false;
  phase_ = Phase::Begin;
  tm_counter_ = 0;
  retryCount_ = 0;
  connection_.reset();
  for (Handlers* handlers : {&onSuccess, &onError, &onFinished, &onUnavailable, &onClientError, &onTimeout, &onAbort}) {
    handlers->Clear();
  }
}

std::string Command::getRequestJson() const { return WriteJson(RequestValue()); }

Shared<Response> Command::DummyParse(std::string& text) const {
  const Shared<BytesAsset> canned = Resources::Load<BytesAsset>(DummyTextPath());
  // A missing resource gives Parse an empty text, and an empty result from Parse makes Report
  // treat the dummy as a client error.
  text = canned ? canned->bytes : "";
  return Parse(text);
}

bool Command::TryRead(std::string_view text, Value into) {
  // The reader would take "null" for a record that has nothing to change.
  if (!Trim(text).starts_with('{')) return false;
  try {
    ReadJson(text, into);
    return true;
  } catch (const Error&) {
    return false;
  }
}

}  // namespace ORVFW::Http
