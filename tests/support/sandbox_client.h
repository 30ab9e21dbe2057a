// SandboxClient: one player of the game speaking its protocol to a sandbox process on loopback, as the client does:
// each request numbered, signed with the account's key or the default one, and its answer read back. For the tests
// that play a running sandbox from outside.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include <httplib.h>
#include <yaml-cpp/yaml.h>

#include "engine/base/codecs.h"
#include "engine/base/files.h"
#include "engine/base/json.h"
#include "engine/base/numbers.h"
#include "net/protocol/account.h"
#include "net/protocol/digests.h"
#include "sandbox/frame/options.h"

namespace sandbox {

inline constexpr int kOk = 200;

// The port of a sandbox's root address, which ends with a slash.
inline int PortOf(const std::string& rootUrl) {
  const std::size_t colon = rootUrl.rfind(':');
  return ParseInt(rootUrl.substr(colon + 1, rootUrl.size() - colon - 2)).value();
}

// The keys that the game signs its requests with, as the settings beside the test give them.
inline Secrets ReadSecrets() {
  const YAML::Node net = YAML::LoadFile((ProgramFolder() / "settings.yaml").string())["net"];
  return {net["default_key"].as<std::string>(), net["digest_padding"].as<std::string>(),
          net["login_salt"].as<std::string>()};
}

// What came of one request.
template <class Response>
struct Sent {
  // Nothing when it was answered without an error; else the command's name and what went wrong.
  std::string failure;
  Response response;
  std::chrono::steady_clock::duration time{};

  bool IsAnswered() const { return failure.empty(); }
};

class SandboxClient {
 public:
  // `rootUrl` as the sandbox prints it. The secrets must outlive the client.
  SandboxClient(const std::string& rootUrl, const Secrets& secrets, std::chrono::seconds patience)
      : client_(rootUrl.substr(0, rootUrl.size() - 1)), secrets_(secrets) {
    client_.set_read_timeout(patience);
    client_.set_write_timeout(patience);
  }

  // Sends the request in the name of `me`, numbered after the last one; a registration's answer becomes `me`.
  template <class Descriptor>
  Sent<typename Descriptor::Response> Send(typename Descriptor::Request request = {}) {
    constexpr ORVFW::Http::Endpoint endpoint = Descriptor::kEndpoint;
    request._tm_ = ++sequenceNumber_;
    request.account = me.account_id;
    const std::string& key = endpoint.key == Key::kAccount ? me.account_id : secrets_.defaultKey;
    const std::string form = "param=" + ORVFW::Http::Scramble(ToJson(request), key, secrets_.padding);
    const std::string path = "/corvelsv/" + std::string(endpoint.url);
    const auto start = std::chrono::steady_clock::now();
    const httplib::Result result = endpoint.method == Method::kPost
                                       ? client_.Post(path, form, "application/x-www-form-urlencoded")
                                       : client_.Get(path + "?" + form);
    Sent<typename Descriptor::Response> sent{.time = std::chrono::steady_clock::now() - start};
    if (!result || result->status != kOk) {
      sent.failure =
          fmt::format("{}: {}", Descriptor::kName,
                      result ? fmt::format("status {}", result->status) : httplib::to_string(result.error()));
      return sent;
    }
    sent.response = FromJson<typename Descriptor::Response>(BodyOf(*result));
    if (sent.response.IsError()) {
      sent.failure = fmt::format("{}: {}", Descriptor::kName, sent.response.error_code->msg);
    } else if constexpr (std::is_same_v<Descriptor, RegistAccountDescriptor>) {
      me = sent.response;
    }
    return sent;
  }

  // A request of the account's whose JSON is `json`, signed as the game signs it; gives the answer's error id, 0 for
  // none, or -1 for no answer.
  int SendWritten(std::string_view url, const std::string& json) {
    const std::string form = "param=" + ORVFW::Http::Scramble(json, me.account_id, secrets_.padding);
    const httplib::Result result =
        client_.Post("/corvelsv/" + std::string(url), form, "application/x-www-form-urlencoded");
    if (!result || result->status != kOk) return -1;
    const auto response = FromJson<Response>(BodyOf(*result));
    return response.IsError() ? response.error_code->id : 0;
  }
  // The fields that every request of `me` begins with, numbered as the next one, for a request written by hand.
  std::string Base() { return fmt::format(R"("_tm_":{},"account":"{}")", ++sequenceNumber_, me.account_id); }

  // The secure id of `me` that a login sends.
  std::string SecureId() const { return ORVFW::Login::LoginUtil::GetLoginSecureID(me.account_id, secrets_.loginSalt); }

  RegistAccountResponse me;

 private:
  static std::string BodyOf(const httplib::Response& result) {
    return LooksLikeGzip(result.body) ? Gunzip(result.body).value_or("") : result.body;
  }

  httplib::Client client_;
  const Secrets& secrets_;
  std::int64_t sequenceNumber_ = 0;
};

}  // namespace sandbox
