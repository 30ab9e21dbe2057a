// The publisher's auth centre, which vouches for the local test identities, its bind centre and its web configuration.
#include "account/AuthSystem/wire/auth_centre.h"
#include "account/AuthSystem/wire/bind_centre.h"
#include "engine/base/codecs.h"
#include "engine/base/collections.h"
#include "engine/base/json.h"
#include "engine/base/text.h"
#include "sandbox/frame/server.h"

namespace sandbox {
namespace {

using namespace HX;
using namespace HX::GameModel::AuthCenter;
using namespace HX::GameModel::BindCenter;

// No text message leaves the machine, so every number gets the same code.
constexpr std::string_view kSmsCode = "246810";

// Tokens and sessions carry what they stand for, with a seal, so the centres have nothing to remember.
std::string Sealed(const Server& server, std::string_view kind, const std::string& content) {
  // The result is the content, a colon and a digest over serverId, kind and content. A value
  // sealed as "session" therefore does not match one sealed as "token", nor one sealed under
  // another serverId. Nothing is ever unsealed: a check seals the expected content again and
  // compares the whole strings.
  return fmt::format("{}:{}", content, Md5Hex(fmt::format("{}:{}:{}", server.serverId, kind, content)));
}

std::string IssueToken(const Server& server, LoginWay way, const std::string& user) {
  // ToHex keeps colons out of the user part, so a finished token always splits as way, hex user,
  // digest. Bind depends on this when it cuts at the first and the last colon.
  return Sealed(server, "token", fmt::format("{}:{}", way, ToHex(user)));
}

AuthResponse Authenticate(Server& server, const AuthInfo& request) {
  const bool isTestAccount = request.LoginWay == LoginWay::TestAccount && !request.Account.empty();
  AuthResponse response;
  if (isTestAccount || request.Token.starts_with(fmt::format("local-{}-", ToLower(EnumName(request.LoginWay))))) {
    // The user is the test account's name or else the whole request token, prefix included, so the
    // same login always yields the same identity and the same issued token. A TestAccount request
    // with an empty name can still pass through the prefix check.
    response.Token = IssueToken(server, request.LoginWay, isTestAccount ? request.Account : request.Token);
  } else {
    response.AuthResult = AuthResult::AuthFailure;
  }
  return response;
}

PhoneNumberResponse SendCode(Server& server, const PhoneNumberRequest& request) {
  fmt::print(stderr, "sandbox: the SMS code is {}\n", kSmsCode);
  PhoneNumberResponse response;
  // The session holds the phone number itself, so VerifyCode can rebuild it from the Account field
  // of its own request.
  response.Session = Sealed(server, "session", request.PhoneNumber);
  return response;
}

SMSVerifyResponse VerifyCode(Server& server, const SMSVerifyRequest& request) {
  SMSVerifyResponse response;
  // Account has to be the very number that SendCode sealed; another number gives another digest
  // and counts as having no session.
  const bool hasSession = request.Session == Sealed(server, "session", request.Account);
  if (hasSession && request.SMSCode == kSmsCode) {
    response.Token = IssueToken(server, LoginWay::PhoneNumber, request.Account);
  } else {
    response.AuthResult = AuthResult::SMSVerificationFailure;
    // The session is judged before the code: a wrong code is reported as SMSCodeError only when
    // the session fits, and when both are wrong the answer is SessionNotExist.
    response.PhoneNumberSignInResult =
        hasSession ? PhoneNumberSignInResult::SMSCodeError : PhoneNumberSignInResult::SessionNotExist;
  }
  return response;
}

// An unknown account and a wrong TransferId both come back empty, so the handlers answer AuthFail
// to either without telling them apart.
std::optional<Account> FindCaller(Server& server, const auto& request) {
  std::optional<Account> account = server.accounts.Find(request.Account);
  if (account && account->identity.transfer_id != request.TransferId) account.reset();
  return account;
}

BindOrInheritanceResponse Bind(Server& server, const BindOrInheritanceRequest& request) {
  // This drops the digest and leaves way and hex user, which is the form kept in the bindings. A
  // token without a colon stays whole, because rfind returns npos, and then fails the seal
  // comparison below.
  const std::string identity = request.Token.substr(0, request.Token.rfind(':'));
  // The caller's account, and the identity that two accounts might bind at once, both taken before either is read.
  HeldKeys held(server.locks);
  held.TakeInOrder({request.Account, "binding " + identity});
  AccountStore::Transaction transaction(server.accounts);
  const std::optional<Account> caller = FindCaller(server, request);
  const auto way = ParseEnum<LoginWay>(identity.substr(0, identity.find(':')));
  // Nothing from the token is acted on until this line has passed. The lambda below dereferences
  // way, so it must stay after this check.
  if (!caller || !way || request.Token != Sealed(server, "token", identity)) return {BindCenterResult::AuthFail};

  // The ids in the answer are those of the account passed in, which need not be the caller's.
  const auto answer = [&](BindCenterResult result, const Account& account) -> BindOrInheritanceResponse {
    return {result, account.holdings.player.friend_id, account.identity.account_id, account.identity.transfer_id, *way};
  };
  // An identity that is already bound changes nothing in the store. If the caller owns it, a
  // repeated request is simply a Success; if another account does, the answer hands over that
  // owner's ids as an inheritance.
  if (const std::optional<Account> owner = server.accounts.FindByBinding(identity)) {
    const bool isCaller = owner->identity.account_id == caller->identity.account_id;
    return answer(isCaller ? BindCenterResult::Success : BindCenterResult::InheritanceSuccess, *owner);
  }

  Account account = *caller;
  // Bindings are keyed by login way, so an account has at most one identity for each. emplace does
  // not overwrite: second is false when the way is taken, and the edited copy is then dropped
  // before Commit.
  if (!account.identity.bindings.emplace(ToInt(*way), identity).second) {
    return answer(BindCenterResult::ThridPartyAlreadyBind, account);
  }
  transaction.Commit({&account, 1});
  return answer(BindCenterResult::Success, account);
}

FetchBindingAccountInfoResponse ListBindings(Server& server, const FetchBindingAccountInfoRequest& request) {
  const std::optional<Account> caller = FindCaller(server, request);
  if (!caller) return {BindCenterResult::AuthFail};
  FetchBindingAccountInfoResponse response;
  for (const auto& [way, identity] : caller->identity.bindings) {
    // The keys are the numbers that Bind made with ToInt, hence the cast back to the enum.
    response.BindingAccountInfos.push_back(static_cast<LoginWay>(way));
  }
  return response;
}

UnbindResponse Unbind(Server& server, const UnbindRequest& request) {
  HeldKeys held(server.locks);
  held.Take(request.Account);
  AccountStore::Transaction transaction(server.accounts);
  std::optional<Account> account = FindCaller(server, request);
  if (!account) return {BindCenterResult::AuthFail};
  // erase returns how many entries went, so zero means nothing was bound this way, and the handler
  // leaves before Commit.
  if (!account->identity.bindings.erase(ToInt(request.loginWay))) return {BindCenterResult::NoSuchData};
  transaction.Commit({&*account, 1});
  return {BindCenterResult::UnbindSuccess};
}

// Returns whether the api name was this handler's, not whether the handler succeeded.
// Request::kApi does the matching, and the request and response types are deduced from the
// handler's signature.
template <class Response, class Request>
bool TryServe(Response (*handler)(Server&, const Request&), Server& server, const Message& message,
              std::string_view api, Reply& reply) {
  if (api != Request::kApi) return false;
  try {
    reply = {.body = ToJson(handler(server, FromJson<Request>(message.body)))};
  } catch (const Error& failure) {
    // An Error from parsing or from the handler becomes a bad request with its text as the body.
    // The function still returns true, so the remaining handlers are not tried.
    reply = {Reply::kBadRequest, failure.what()};
  }
  return true;
}

template <auto... kHandlers>
Reply ServeCentre(Server& server, const Message& message, std::string_view api) {
  // The reply starts as not found and stays so unless a handler takes the api. The fold over ||
  // stops at the first that does.
  Reply reply{Reply::kNotFound};
  (TryServe(kHandlers, server, message, api, reply) || ...);
  return reply;
}

Reply ServeWebConfig(Server& server, const Message& /*message*/, std::string_view file) {
  if (file == "index.json") {
    // Doubled braces come out as single ones, as fmt requires. rootUrl is joined directly to the
    // path, so it has to end with a slash.
    return {.body = fmt::format(R"({{"BaseUrl":"{}webconfig/","Files":["centres.json"]}})", server.rootUrl)};
  }
  if (file != "centres.json") return {Reply::kNotFound};
  return {.body = fmt::format(R"({{"AuthCenterUrl":"{0}auth/","BindCenterUrl":"{0}bind/"}})", server.rootUrl)};
}

// Routes are registered while this constant is initialised at start-up. The && chain stops at the
// first AddRoute that returns false, leaving the later routes unregistered.
[[maybe_unused]] const bool kIsRouted =
    Server::AddRoute("/webconfig/", &ServeWebConfig) &&
    Server::AddRoute("/auth", &ServeCentre<&Authenticate, &SendCode, &VerifyCode>) &&
    Server::AddRoute("/bind", &ServeCentre<&Bind, &ListBindings, &Unbind>);

}  // namespace
}  // namespace sandbox
