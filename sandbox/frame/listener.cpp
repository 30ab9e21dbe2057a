#include "sandbox/frame/listener.h"

#include <algorithm>
#include <mutex>
#include <optional>
#include <random>

#include <malloc.h>

#include "engine/base/diagnostics.h"
#include "sandbox/frame/faults.h"
#include "sandbox/frame/guarded_server.h"
#include "sandbox/frame/server.h"
#include "sandbox/state/refusal.h"

namespace sandbox {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr std::size_t kLongestRequest = std::size_t{16} << 20;
constexpr int kTooLong = 413;
constexpr std::string_view kFaultControl = "/control/fault";
// How much longer a command holds its accounts on the order `slow`.
constexpr std::chrono::milliseconds kSlowWork{3000};

// A spoiled answer, which goes out by hand: see GuardedServer::SendSpoiled.
struct Spoiled {
  const char* contentType = Reply::kBytes;
  std::size_t promised = 0;
  std::string body;
  GuardedServer::Ending ending = GuardedServer::Ending::kHangUp;
};

// Promises the whole body, but hangs up after `count` bytes of it.
Spoiled CutAfter(const Reply& reply, std::size_t count) {
  const std::string_view bytes = BytesOf(reply);
  const std::size_t promised = std::max(bytes.size(), count + 1);
  return {reply.contentType, promised, std::string(bytes.substr(0, count)), GuardedServer::Ending::kHangUp};
}

// Says nothing after the headers until the client gives up.
Spoiled Withheld(const Message& message) {
  LogLine(fmt::format("sandbox: {} withheld", message.path));
  return {.promised = 1, .ending = GuardedServer::Ending::kWhenTheClientHangsUp};
}

// What a long request took, once it is answered, goes back to the system: the allocator would otherwise keep the freed
// memory in the arena of each worker that read one, and a burst of long requests would leave the sandbox at its peak.
constexpr std::size_t kTrimmedFrom = std::size_t{1} << 20;

void ReturnFreedMemory() { malloc_trim(0); }

// A buffer of a mebibyte or more (a long request's body, its JSON, their reading) is mapped for itself, and goes back
// to the system as it is freed: the allocator would otherwise raise this threshold to the largest buffer freed, and
// keep the next ones at the tops of the workers' arenas, which no trim gives back.
constexpr int kMappedFrom = 1 << 20;

// The cookie in which a client keeps the mark that tells its requests from another client's.
constexpr std::string_view kClientCookie = "quorrel_client=";
constexpr int kClientMarkBytes = 16;

std::string ClientMarkOf(const httplib::Request& request) {
  const std::string cookies = request.get_header_value("Cookie");
  const std::size_t at = cookies.find(kClientCookie);
  if (at == std::string::npos || (at > 0 && cookies[at - 1] != ' ' && cookies[at - 1] != ';')) return {};
  const std::size_t from = at + kClientCookie.size();
  std::string mark = cookies.substr(from, cookies.find(';', from) - from);
  const bool isOurs =
      mark.size() == 2 * kClientMarkBytes && mark.find_first_not_of("0123456789abcdef") == std::string::npos;
  return isOurs ? mark : std::string();
}

// Apart from the server's seeded draws, which a repeatable run must not see.
std::string NewClientMark() {
  static std::mutex mutex;
  static std::random_device device;
  const std::scoped_lock lock(mutex);
  std::string mark;
  for (int i = 0; i < kClientMarkBytes; ++i) mark += fmt::format("{:02x}", device() & 0xFF);
  return mark;
}

class Desk {
 public:
  Desk(Options options, std::string rootUrl)
      : takesFaults_(options.takesFaults), server_(std::move(options), std::move(rootUrl)) {}

  void Handle(const httplib::Request& request, std::string body, httplib::Response& response) {
    const std::size_t mark = request.target.find('?');
    Message message{request.method, request.path, mark == std::string::npos ? "" : request.target.substr(mark + 1),
                    std::move(body), ClientMarkOf(request)};
    if (message.client.empty()) {
      response.set_header("Set-Cookie", fmt::format("{}{}; Path=/; HttpOnly", kClientCookie, NewClientMark()));
    }
    std::optional<Fault> fault;
    {
      const std::scoped_lock lock(faultsMutex_);
      if (takesFaults_ && message.path == kFaultControl) {
        Send(response, {faults_.Arm(message.body) ? Reply::kOk : Reply::kBadRequest});
        return;
      }
      fault = faults_.Take(message.path);
    }
    // The server takes the requests of different accounts side by side.
    if (!fault) return Send(response, Finished(server_.Answer(message)), request.method == "GET");
    // A withheld answer keeps its connection until the client gives up.
    if (const std::optional<Spoiled> spoiled = Spoil(*fault, message, response)) {
      GuardedServer::SendSpoiled(spoiled->contentType, spoiled->promised, spoiled->body, spoiled->ending);
    }
  }

 private:
  // A file's bytes go out from their shared copy on a download (the connection sends from it without a copy of its
  // own), else as a body.
  static void Send(httplib::Response& response, const Reply& reply, bool isDownload = false) {
    response.status = reply.status;
    if (!reply.file || !isDownload) return response.set_content(std::string(BytesOf(reply)), reply.contentType);
    GuardedServer::ShareAnswer(reply.file);
    // The provider gives the headers their length: the library, in a server that listens by itself, writes no body
    // from it (were it to ask, the connection would end after the answer, which the shared body still completes).
    response.set_content_provider(reply.file->size(), reply.contentType,
                                  [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
  }

  // The answer of a kind that the library can send is put in the response; the others are given back.
  std::optional<Spoiled> Spoil(const Fault& fault, Message& message, httplib::Response& response) {
    switch (fault.kind) {
      case Fault::Kind::slow:
        message.heldFor = kSlowWork;
        Send(response, Finished(server_.Answer(message)));
        break;
      case Fault::Kind::timeout:
        return Withheld(message);
      case Fault::Kind::hold:
        server_.Answer(message);
        return Withheld(message);
      case Fault::Kind::drop:
        return CutAfter(Finished(server_.Answer(message)), 0);
      case Fault::Kind::truncated: {
        const Reply reply = Finished(server_.Answer(message));
        return CutAfter(reply, BytesOf(reply).size() / 2);
      }
      case Fault::Kind::http500:
        Send(response, {Reply::kServerError});
        break;
      case Fault::Kind::garbage:
        Send(response, {.body = "<html>This is not the answer.</html>"});
        break;
      case Fault::Kind::error: {
        const Refusal refusal{"測試用錯誤", ErrorId::kInjected, static_cast<ActionTypeMask>(fault.errorType)};
        Send(response, {.body = refusal.Answer(server_.Now())});
        break;
      }
    }
    return std::nullopt;
  }

  const bool takesFaults_;
  Server server_;
  std::mutex faultsMutex_;
  Faults faults_;
};

}  // namespace

void Listen(Options options, int port, std::stop_token stop) {
  mallopt(M_MMAP_THRESHOLD, kMappedFrom);
  GuardedServer http;
  http.set_payload_max_length(kLongestRequest);
  const int bound = http.Bind(kLoopback, port);

  const std::string rootUrl = fmt::format("http://{}:{}/", kLoopback, bound);
  Desk desk(std::move(options), rootUrl);
  http.Get(".*", [&](const auto& request, auto& response) { desk.Handle(request, "", response); });
  // Read here, because the library refuses a form of more than 8 KB. The library holds a body with a length to the
  // limit, but would take a chunked one of any length.
  http.Post(".*",
            [&](const httplib::Request& request, httplib::Response& response, const httplib::ContentReader& read) {
              std::string body;
              // Taken at once for a body that names its length, so that it never holds its copy and a larger one.
              const std::size_t named = request.get_header_value<std::uint64_t>("Content-Length");
              if (named <= kLongestRequest) body.reserve(named);
              bool isTooLong = false;
              std::size_t received = 0;
              const bool complete = read([&](const char* data, std::size_t size) {
                received += size;
                isTooLong = body.size() + size > kLongestRequest;
                if (!isTooLong) body.append(data, size);
                return !isTooLong;
              });
              if (complete) desk.Handle(request, std::move(body), response);
              if (isTooLong) response.status = kTooLong;
              std::string().swap(body);
              if (received >= kTrimmedFrom) ReturnFreedMemory();
            });

  fmt::print("{}\n", rootUrl);
  std::fflush(stdout);
  const std::stop_callback stops(stop, [&] { http.Stop(); });
  http.Serve();
}

}  // namespace sandbox
