/*
 * Runs an HTTP server on a thread of its own and passes each GET or POST to the test's handler,
 * whose answer goes out whole or in chunks. The constructor returns once the server is running,
 * and the destructor ends it and waits for its thread.
 */
#include "tests/support/engine/platform/local_server.h"

#include <thread>

#include <httplib.h>

#include "engine/platform/http.h"

struct LocalServer::Running {
  httplib::Server server;
  int port = 0;
  std::thread thread;
};

LocalServer::LocalServer(std::function<Answer(const Request&)> handler) : running_(std::make_unique<Running>()) {
  // The handler is copied into `serve`, and `serve` into both routes, so it outlives the
  // constructor's argument.
  const auto serve = [handler](const httplib::Request& request, httplib::Response& response, std::string body) {
    const Answer answer =
        handler({request.method, request.target, body, {request.headers.begin(), request.headers.end()}});
    response.status = answer.status;
    // The answer's own Content-Type, when it names one, in place of the library's.
    std::string type = "application/octet-stream";
    for (const auto& [name, value] : answer.headers) {
      if (name == "Content-Type") {
        type = value;
      } else {
        response.set_header(name, value);
      }
    }
    if (!answer.chunked) {
      response.set_content(answer.body, type);
      return;
    }
    // The library calls this provider after `serve` has returned, so it holds its own copy of the
    // body.
    response.set_chunked_content_provider(
        type, [body = answer.body, trickle = answer.trickle](std::size_t offset, auto& sink) {
          // A body of 10,000 bytes goes out as 4096, 4096 and 1808; with a trickle it goes byte by
          // byte.
          const std::size_t chunk = trickle.count() > 0 ? 1 : 4096;
          if (offset >= body.size()) {
            sink.done();
          } else {
            // The first byte is not delayed: five bytes at 10 ms take about 40 ms.
            if (offset > 0) std::this_thread::sleep_for(trickle);
            sink.write(body.data() + offset, std::min(chunk, body.size() - offset));
          }
          return true;
        });
  };
  httplib::Server& server = running_->server;
  server.Get(".*", [serve](const auto& request, auto& response) { serve(request, response, ""); });
  // Read here, because the library refuses a form of more than 8 KB.
  server.Post(".*", [serve](const auto& request, auto& response, const httplib::ContentReader& read) {
    std::string body;
    read([&](const char* data, std::size_t size) {
      body.append(data, size);
      return true;
    });
    serve(request, response, body);
  });
  server.set_tcp_nodelay(true);
  // A kept connection would hold up the server's end.
  server.set_keep_alive_max_count(1);
  // Bound before the thread starts, so the port that the system picked is known to Url by the time
  // the constructor returns.
  running_->port = server.bind_to_any_port("127.0.0.1");
  running_->thread = std::thread([&server] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::yield();
  platform::Http::Current().patience = std::chrono::seconds(20);
}

LocalServer::~LocalServer() {
  // Stopping comes first, because the thread stays in its listening call until then and the join
  // would never return.
  running_->server.stop();
  running_->thread.join();
}

std::string LocalServer::Url(const std::string& path) const {
  return fmt::format("http://127.0.0.1:{}{}", running_->port, path);
}
