// Command: one request to the game server, stepped by the queue from the network check to the report of its outcome.
#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/event.h"
#include "net/protocol/endpoint.h"

class Value;

namespace ORVFW::Http {

class Connection;

class Command : public std::enable_shared_from_this<Command> {
 public:
  MEMBER_ENUM(Phase, Begin, Check, Wait, ReqStart, ReqWait, ReqFinished, ResSuccess, ResError, InternetUnavailable,
              ClientError, Timeout, Pause, Dummy, Exit);

  using Handlers = Event<const Shared<Command>&>;
  using Handler = Handlers::Listener;
  using RetryHandler = Callback<void(const Shared<Command>&, const ErrorCode&)>;

  // The client's own errors: time-out (60001), no network (60002) and a failed exchange (60003).
  static const std::array<ErrorCode, 3> STATIC_ERROR_CODE_LIST;
  static bool IsStaticErrorCode(int errorCode);

  // Routes a command's outcomes. After `retryCallBack` the command pauses, holding back the queue, until it is told
  // to Retry or Exit.
  static void SetupRequest(const Shared<Command>& cmd, Handler gameCallback, Handler errorCallback = nullptr,
                           RetryHandler retryCallBack = nullptr);

  // The pause before each send that the server last asked for, in seconds.
  static float waitTime();

  virtual ~Command();

  // One step of the phase machine.
  void Execute();
  // Sends again, with the same sequence number.
  void Retry();
  // Finishes at the next step without reporting.
  void Exit();
  void Abort();
  void Clear();

  Phase GetPhase() const { return phase_; }
  bool IsAccessing() const { return isAccessing_; }
  int RetryCount() const { return retryCount_; }

  std::string getRequestJson() const;
  // Empty when the text is not this command's answer.
  virtual Shared<Response> Parse(std::string_view text) const = 0;
  virtual std::string DummyTextPath() const = 0;
  Shared<Response> DummyParse(std::string& text) const;

  Handlers onSuccess;
  Handlers onError;
  Handlers onFinished;
  Handlers onUnavailable;
  Handlers onClientError;
  Handlers onTimeout;
  Handlers onAbort;
  // What a sender wants to find again in its callback.
  std::map<std::string, std::any> optionMap;
  Shared<Response> response;
  Shared<Request> request;

  std::string Url;
  std::string Server;
  std::string EncryptKey;
  std::string UserAgent;
  float TimeoutTime = 0;
  bool IsPostMethod = false;
  // Answers from the text resource DummyTextPath, and sends nothing.
  bool IsDummy = false;

 protected:
  Command();

  // Copies the endpoint and the queue's present roots and keys, and joins the queue.
  void Setting(const Endpoint& endpoint);
  virtual Value RequestValue() const = 0;
  static bool TryRead(std::string_view text, Value into);

 private:
  void CheckNetwork();
  void Send();
  void AwaitAnswer();
  void ReadAnswer();
  void Report();
  void Finish();
  void Suspend(Phase failure, const Handlers& handlers);
  void Notify(const Handlers& handlers);

  Phase phase_ = Phase::Begin;
  bool isAccessing_ = false;
  double accessTimer_ = 0;
  double waitTimer_ = 0;
  std::unique_ptr<Connection> connection_;
  std::int64_t tm_counter_;
  int retryCount_ = 0;
};

}  // namespace ORVFW::Http
