#include "sandbox/frame/listener.h"

#include <mutex>
#include <thread>

#include "sandbox/frame/faults.h"
#include "sandbox/frame/guarded_server.h"
#include "sandbox/frame/refusal.h"
#include "sandbox/frame/server.h"

namespace sandbox {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr std::size_t kLongestRequest = std::size_t{16} << 20;

// Promises the whole body, but hangs up after `count` bytes of it.
void SendCut(httplib::Response& response, std::string body, std::size_t count) {
  const std::size_t promised = std::max(body.size(), count + 1);
  response.set_content_provider(promised, Reply::kBytes,
                                [body = std::move(body), count](std::size_t, std::size_t, httplib::DataSink& sink) {
                                  sink.write(body.data(), count);
                                  return false;
                                });
}

class Desk {
 public:
  Desk(Options options, std::string rootUrl) : server_(std::move(options), std::move(rootUrl)) {}

  void Handle(const httplib::Request& request, std::string body, httplib::Response& response) {
    const std::size_t mark = request.target.find('?');
    const Message message{request.method, request.path,
                          mark == std::string::npos ? "" : request.target.substr(mark + 1), std::move(body)};
    const std::scoped_lock lock(mutex_);
    if (message.path == "/control/fault") {
      Send(response, {faults_.Arm(message.body) ? Reply::kOk : Reply::kBadRequest});
    } else if (const std::optional<Fault> fault = faults_.Take(message.path)) {
      Spoil(*fault, message, response);
    } else {
      Send(response, server_.Answer(message));
    }
  }

 private:
  static void Send(httplib::Response& response, const Reply& reply) {
    response.status = reply.status;
    response.set_content(reply.body, reply.contentType);
  }

  void Spoil(const Fault& fault, const Message& message, httplib::Response& response) {
    switch (fault.kind) {
      case Fault::Kind::timeout:
        return Withhold(response);
      case Fault::Kind::drop:
        return SendCut(response, server_.Answer(message).body, 0);
      case Fault::Kind::truncated: {
        const std::string body = server_.Answer(message).body;
        return SendCut(response, body, body.size() / 2);
      }
      case Fault::Kind::http500:
        return Send(response, {Reply::kServerError});
      case Fault::Kind::garbage:
        return Send(response, {.body = "<html>This is not the answer.</html>"});
      case Fault::Kind::error: {
        const Refusal refusal{"測試用錯誤", ErrorId::kInjected, static_cast<ActionTypeMask>(fault.errorType)};
        return Send(response, {.body = refusal.Answer(server_.Now())});
      }
    }
  }

  // Says nothing until the client gives up.
  static void Withhold(httplib::Response& response) {
    response.set_content_provider(1, Reply::kBytes, [](std::size_t, std::size_t, httplib::DataSink& sink) {
      while (sink.is_writable()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
      return false;
    });
  }

  std::mutex mutex_;
  Server server_;
  Faults faults_;
};

}  // namespace

void Listen(Options options, int port) {
  GuardedServer http;
  http.set_payload_max_length(kLongestRequest);
  const int bound = http.Bind(kLoopback, port);

  const std::string rootUrl = fmt::format("http://{}:{}/", kLoopback, bound);
  Desk desk(std::move(options), rootUrl);
  http.Get(".*", [&](const auto& request, auto& response) { desk.Handle(request, "", response); });
  // Read here, because the library refuses a form of more than 8 KB.
  http.Post(".*",
            [&](const httplib::Request& request, httplib::Response& response, const httplib::ContentReader& read) {
              std::string body;
              const bool complete = read([&](const char* data, std::size_t size) {
                body.append(data, size);
                return true;
              });
              if (complete) desk.Handle(request, std::move(body), response);
            });

  fmt::print("{}\n", rootUrl);
  std::fflush(stdout);
  http.Serve();
}

}  // namespace sandbox
