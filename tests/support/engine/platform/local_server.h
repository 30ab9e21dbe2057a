// LocalServer: an HTTP server on this machine that answers as a test tells it to.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>

// Needs a world, whose frames it makes wait for the transfers.
class LocalServer {
 public:
  struct Request {
    std::string method;
    // With the query.
    std::string target;
    std::string body;
    std::map<std::string, std::string> headers;
  };
  struct Answer {
    std::string body;
    int status = 200;
    std::map<std::string, std::string> headers;
    // Sent in chunks, without a length: the client learns how long it is only as the bytes come.
    bool chunked = false;
    // Between the bytes of a chunked answer, which then come one at a time.
    std::chrono::milliseconds trickle{0};
  };

  // The handler runs on the server's threads.
  explicit LocalServer(std::function<Answer(const Request&)> handler);
  ~LocalServer();

  // "http://127.0.0.1:<port>" and the path.
  std::string Url(const std::string& path = "") const;

 private:
  struct Running;
  std::unique_ptr<Running> running_;
};
