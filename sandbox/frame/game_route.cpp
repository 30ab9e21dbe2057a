// The game server: checks a command's envelope, replays a retry, and otherwise runs the command's function.
#include <set>
#include <thread>

#include "engine/base/diagnostics.h"
#include "sandbox/frame/call.h"
#include "sandbox/frame/sessions.h"
#include "sandbox/frame/unscramble.h"

namespace sandbox {
namespace {

using ORVFW::Http::Endpoint;

constexpr std::size_t kGzipFromBytes = 1024;

struct ServedCommand {
  Endpoint endpoint;
  CommandFunction function;
};

std::map<std::string_view, ServedCommand>& Commands() {
  static std::map<std::string_view, ServedCommand> commands;
  return commands;
}

[[noreturn]] void RefuseEnvelope() { RefuseMalformed(); }

// A request's text, and the fields that every request has.
struct Opened {
  std::string text;
  Request base;
};

// The fields of a text that is no request of the game's, or holds a number beyond its field, are the client's fault.
Request ReadBase(const std::string& text) {
  try {
    return FromJson<Request>(text);
  } catch (const Error&) {
    RefuseEnvelope();
  }
}

// Checks the method and the digest, opens the account of a command that needs one, and gives the request.
Opened OpenEnvelope(Call& call, const Endpoint& endpoint, const Message& message) {
  const bool isPost = endpoint.method == Method::kPost;
  if (message.method != (isPost ? "POST" : "GET")) RefuseEnvelope();
  const std::string& form = isPost ? message.body : message.query;
  std::optional<std::string> request = Unscramble(form);
  if (!request || HoldsMoreThanTheGame(*request, BoundsOf(call.server.master))) RefuseEnvelope();
  Request base;
  {
    // Reading the fields and scrambling the JSON again take some times its length.
    const ReadingBudget::Share share(call.server.reading, request->size());
    base = ReadBase(*request);
    const Secrets& secrets = call.server.options.secrets;
    const std::string& key = endpoint.key == Key::kAccount ? base.account : secrets.defaultKey;
    // Compared in place: a copy of the form would cost a long request its size again.
    if (std::string_view(form).substr(ORVFW::Http::kParamPrefix.size()) !=
        ORVFW::Http::Scramble(*request, key, secrets.padding)) {
      RefuseEnvelope();
    }
  }
  if (endpoint.key == Key::kAccount) {
    const std::string& key = base.account;
    call.Hold(key);
    const std::optional<Account> account = call.server.accounts.Find(key);
    if (!account) RefuseUnknownAccount();
    if (HasMovedAway(account->identity, message.client)) RefuseMovedAccount();
    call.Open(*account);
  }
  return {std::move(*request), base};
}

// The account that the request proves or names, else the client's mark; none for a client without one.
std::string SenderOf(Call& call, const Endpoint& endpoint, const Request& base, const Message& message) {
  if (endpoint.key == Key::kAccount) return AccountSender(call.GetAccount().identity.account_id);
  if (!base.account.empty()) return AccountSender(base.account);
  return message.client.empty() ? std::string() : ClientSender(message.client);
}

std::string Serve(Call& call, std::string_view url, const Message& message) {
  const auto command = Commands().find(url);
  if (command == Commands().end()) throw Refusal{fmt::format("伺服器不支援此功能\n{}", url), ErrorId::kNotServed};
  const auto [request, base] = OpenEnvelope(call, command->second.endpoint, message);

  // A registration or a transfer does not name the account it concerns: its sender is then the client, by the mark
  // that the sandbox gave it. The client sends a retry with the same sequence number, so the same text.
  const std::string sender = SenderOf(call, command->second.endpoint, base, message);
  // The sender's retries and sessions are its own: two requests of one sender run one after the other.
  if (!base.account.empty()) {
    call.Hold(base.account);
  } else if (!sender.empty()) {
    call.Hold(sender);
  }
  if (std::optional<std::string> answer = call.server.accounts.FindAnswer(sender, url, request)) return *answer;

  // A request played again is refused before it runs; one that puts the account on a device opens the account itself,
  // and is refused once it has, leaving no trace.
  const bool beginsSession = BeginsSession(url);
  const bool isNumbered = beginsSession || command->second.endpoint.key == Key::kAccount;
  const std::int64_t sequenceNumber = base._tm_;
  const auto checkSequence = [&] {
    if (IsPlayedAgain(call.GetAccount().identity, sequenceNumber, beginsSession)) RefusePlayedAgain();
  };
  if (isNumbered && call.HasAccount()) checkSequence();
  std::string answer = command->second.function(call, request);
  // A test's order: the request's accounts stay held a while longer, as by a slow store or a long rule.
  if (message.heldFor.count() > 0) std::this_thread::sleep_for(message.heldFor);
  if (isNumbered && call.HasAccount()) {
    if (beginsSession) checkSequence();
    RecordRequest(call.GetAccount().identity, sequenceNumber, message.client, beginsSession);
  }
  call.Commit(Exchange{sender, std::string(url), request, answer});
  return answer;
}

// Serves the command in a call, which starts again while it finds an account (or anything else that it holds) held
// by another call, holding from the start what it has learned that it needs.
std::string ServeInTurn(Server& server, std::string_view url, const Message& message) {
  std::set<std::string> needed;
  for (;;) {
    Call call(server);
    call.client = message.client;
    try {
      call.HoldInOrder(needed);
      return Serve(call, url, message);
    } catch (const Contended& contended) {
      needed.insert(call.Held().begin(), call.Held().end());
      needed.insert(contended.key);
    } catch (const Refusal& refusal) {
      LogLine(fmt::format("sandbox: {} refused: {}", url, refusal.message));
      return refusal.Answer(call.now);
    } catch (const std::exception& failure) {
      LogLine(fmt::format("sandbox: {} failed: {}", url, failure.what()));
      return Refusal{"伺服器無法處理此請求", ErrorId::kServerFault}.Answer(call.now);
    }
  }
}

// The environments' roots differ in how their first folder ends, so all of that folder is skipped.
Reply ServeCommand(Server& server, const Message& message, std::string_view restOfPath) {
  const std::string_view url = restOfPath.substr(restOfPath.find('/') + 1);
  std::string answer = ServeInTurn(server, url, message);
  const bool isLong = answer.size() >= kGzipFromBytes;
  return {.body = std::move(answer), .isToCompress = isLong};
}

[[maybe_unused]] const bool kIsRouted = Server::AddRoute("/corvelsv", &ServeCommand);

}  // namespace

bool AddCommand(const Endpoint& endpoint, CommandFunction function) {
  if (!Commands().emplace(endpoint.url, ServedCommand{endpoint, function}).second) {
    Fail("{} is served twice", endpoint.url);
  }
  return true;
}

}  // namespace sandbox
