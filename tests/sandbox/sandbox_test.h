// SandboxTest: a fixture that calls the sandbox's server as a client would, without a socket.
#pragma once

#include <set>

#include <gmock/gmock.h>

#include "engine/base/clock.h"
#include "engine/base/files.h"
#include "net/protocol/account.h"
#include "net/protocol/digests.h"
#include "sandbox/frame/call.h"
#include "tests/support/temporary_folder.h"

namespace sandbox {

// The ids of the accounts that a database file holds, read beside the sandbox as a tool reads them.
inline std::set<std::string> AccountsIn(const std::filesystem::path& database) {
  const Database accounts(database, Database::Access::kReadOnly);
  Statement ids = accounts.Prepare("SELECT account_id FROM accounts");
  std::set<std::string> found;
  while (ids.Step()) found.insert(ids.Text(0));
  return found;
}

class SandboxTest : public testing::Test {
 protected:
  SandboxTest() { Restart(); }

  // A new server with the present options.
  void Restart() { server.emplace(options, "http://127.0.0.1:1/"); }

  // Registers an account, in whose name every later command is sent.
  void Register() { me = Send<RegistAccountDescriptor>(); }
  Account Stored() const { return server->accounts.Find(me.account_id).value(); }
  std::string SecureId() const {
    return ORVFW::Login::LoginUtil::GetLoginSecureID(me.account_id, options.secrets.loginSalt);
  }

  // Runs `work(call)` on the account as an endpoint would, and gives the changes.
  template <class Work>
  Assets Apply(Work work) {
    Call call(*server);
    call.Open(Stored());
    work(call);
    Assets assets;
    call.ReportChanges(assets);
    call.Commit();
    return assets;
  }

  template <class Descriptor>
  Message Compose(typename Descriptor::Request request = {}) {
    constexpr ORVFW::Http::Endpoint endpoint = Descriptor::kEndpoint;
    // A test that numbers its requests itself keeps its numbers.
    if (request._tm_ == 0) request._tm_ = ++sequenceNumber_;
    request.account = me.account_id;
    const std::string& key = endpoint.key == Key::kAccount ? me.account_id : options.secrets.defaultKey;
    Message message{endpoint.method == Method::kPost ? "POST" : "GET", "/corvelsv/" + std::string(endpoint.url)};
    message.client = client;
    (endpoint.method == Method::kPost ? message.body : message.query) =
        "param=" + ORVFW::Http::Scramble(ToJson(request), key, options.secrets.padding);
    return message;
  }

  template <class Answer = Response>
  Answer Deliver(const Message& message) {
    const Reply reply = server->Answer(message);
    EXPECT_EQ(reply.status, Reply::kOk);
    return FromJson<Answer>(LooksLikeGzip(reply.body) ? Gunzip(reply.body).value() : reply.body);
  }

  // Expects success.
  template <class Descriptor>
  typename Descriptor::Response Send(const typename Descriptor::Request& request = {}) {
    auto response = Deliver<typename Descriptor::Response>(Compose<Descriptor>(request));
    EXPECT_FALSE(response.IsError()) << Descriptor::kName << ": " << response.error_code->msg;
    return response;
  }

  template <class Descriptor>
  bool IsRefused(const typename Descriptor::Request& request = {}) {
    return Deliver(Compose<Descriptor>(request)).IsError();
  }

  // Noon of Wednesday, 10 June 2026, on the game's wall clock.
  SteppedClock clock{DateTime::Of(2026, 6, 10, 4)};
  TemporaryFolder state;
  Options options{.stateFolder = state.Path(),
                  .contentFolder = ProgramFolder() / "content",
                  .secrets = {"SANDKEY", "LOCALPADDING", "LOCALSALT"},
                  .seed = 1};
  std::optional<Server> server;
  // The mark of the device that sends, which the sandbox would keep in its cookie.
  std::string client = "0123456789abcdef0123456789abcdef";
  RegistAccountResponse me;

 private:
  std::int64_t sequenceNumber_ = 0;
};

}  // namespace sandbox
