// Registration, login, and moving an account to another device.
#include "net/protocol/account.h"

#include "net/protocol/account_results.h"
#include "net/protocol/digests.h"
#include "sandbox/frame/call.h"
#include "sandbox/rules/new_player.h"

namespace sandbox {
namespace {

constexpr int kIdLength = 32;
constexpr std::size_t kLoginsKept = 10;
constexpr int kDigestLength = 32;
constexpr int kTransferIdLength = 10;
// Without the characters that a player could mistake for one another.
constexpr std::string_view kTransferIdAlphabet = "23456789ABCDEFGHJKLMNPQRSTUVWXYZ";
// The least number of nine digits; the constant below is the least of ten.
constexpr int kLeastFriendId = 100'000'000;
constexpr int kFriendIdsEnd = 1'000'000'000;

// A seeded server draws the same ids again after a restart, so each is checked against those in use.
template <class Draw, class IsHeld>
auto DrawUnused(Draw draw, IsHeld isHeld) {
  // Draws until an id is free, with no bound on the tries, so the range of ids must stay far
  // larger than the number in use.
  for (;;) {
    const auto id = draw();
    if (!isHeld(id)) return id;
  }
}

// Account ids and device ids come from the same draw, so a new one is checked against both kinds
// and cannot match either in the stored accounts.
std::string NewSecretId(Server& server) {
  return DrawUnused(
      [&] { return server.NewToken(kIdLength); },
      [&](const std::string& id) { return server.accounts.Find(id) || server.accounts.FindByDevice(id); });
}

// Compares the request with the account open on this call, so one must be open before. The secure
// id is not stored: it is worked out again from the account id and the server's salt, and both it
// and the device's uuid must match.
void CheckDevice(Call& call, const std::string& uuid, const std::string& secureId) {
  const Identity& identity = call.GetAccount().identity;
  const std::string& salt = call.server.options.secrets.loginSalt;
  if (uuid != identity.uuid || secureId != ORVFW::Login::LoginUtil::GetLoginSecureID(identity.account_id, salt)) {
    RefuseAccount();
  }
}

void OnRegistAccount(Call& call, const RegistAccountRequest&, RegistAccountResponse& response) {
  Server& server = call.server;
  // Registration starts from an empty account; opening it first gives the ids below, and the new
  // player's set-up, an account to write to.
  Account& account = call.Open({});
  response.account_id = account.identity.account_id = NewSecretId(server);
  response.uuid = account.identity.uuid = NewSecretId(server);
  response.transfer_id = account.identity.transfer_id =
      DrawUnused([&] { return server.NewToken(kTransferIdLength, kTransferIdAlphabet); },
                 [&](const std::string& id) { return server.accounts.FindByTransferId(id).has_value(); });
  account.holdings.player.friend_id =
      DrawUnused([&] { return server.identities.Range(kLeastFriendId, kFriendIdsEnd); },
                 [&](int id) { return server.accounts.FindByFriendId(id).has_value(); });
  SetUpNewPlayer(call, server.options.player, server.options.tutorialStep);
}
SERVE(RegistAccount);

void OnLogin(Call& call, const LoginRequest& request, LoginResponse& response) {
  const std::optional<Account> stored = call.server.accounts.Find(request.account);
  if (!stored) RefuseUnknownAccount();
  Account& account = call.Open(*stored);
  // The check reads the call's open account, so it can only follow the opening; the login is
  // recorded after it.
  CheckDevice(call, request.uuid, request.secure_id);

  std::vector<std::int64_t>& logins = account.identity.login_times;
  // Copied before the present login goes in, so the client hears of the earlier logins only.
  response.loginLogList = logins;
  // Newest first: with ten kept, this makes eleven and the oldest drops off the end.
  logins.insert(logins.begin(), call.now);
  if (logins.size() > kLoginsKept) logins.pop_back();
  Holdings& holdings = account.holdings;
  // Set before the player's data goes into the answer below, which so carries the time of this
  // login.
  holdings.player.last_login_time = call.now;

  response.sid = call.server.NewToken(kIdLength);
  response.assets.player_info = Share(holdings.player);
  response.decks = account.party.decks;
  response.charas = holdings.charas;
  response.photos = holdings.photos;
  response.accessories = holdings.accessories;
  response.items = holdings.items;
  response.quests = account.quest.progress;
  response.furnitures = account.home.furnitures;
  response.master_skills = holdings.master_skills;
  response.pelkaboard_panels = account.party.board_panels;
  response.pvpspecialReleaseIdList = account.pvp.released_specials;
  // Nothing is owed for photos that grew, and an absent list would keep what the client last heard.
  response.rewardinfoList.emplace();
  // The client learns only whether a password is set, not its digest.
  response.is_transfer_password = account.identity.password_digest.empty() ? 0 : 1;
  response.tutorial_date = account.profile.tutorial_finished_at;
}
SERVE(Login);

void OnAccountTransferPasswordRegist(Call& call, const AccountTransferPasswordRegistRequest& request,
                                     AccountTransferPasswordRegistResponse&) {
  CheckDevice(call, request.uuid, request.secure_id);
  Identity& identity = call.GetAccount().identity;
  if (request.transfer_id != identity.transfer_id) RefuseAccount();
  // The password arrives already as a digest of 32 characters and is stored as it comes, which
  // lets a later transfer compare the two directly.
  Require(Count(request.password) == kDigestLength, "密碼格式不正確");
  identity.password_digest = request.password;
}
SERVE(AccountTransferPasswordRegist);

// The order of the cases decides the result: the digest of the account's id is tried before the
// missing password, so it succeeds for an account that has none, where any other digest gets
// TRANSFER_NOT_EXIST_PASSWORD.
TRANSFER_RESULT JudgeTransfer(const std::optional<Account>& account, const std::string& passwordDigest) {
  if (!account) return TRANSFER_RESULT::TRANSFER_ID_NO_EXIST;
  // Logins through the bind centre use the account's id, also once the player has chosen a password.
  if (passwordDigest == ORVFW::Login::LoginUtil::GetPasswordDigest(account->identity.account_id)) {
    return TRANSFER_RESULT::SUCCESS;
  }
  if (account->identity.password_digest.empty()) return TRANSFER_RESULT::TRANSFER_NOT_EXIST_PASSWORD;
  if (account->identity.password_digest != passwordDigest) return TRANSFER_RESULT::TRANSFER_PASSWORD_DIFFER;
  return TRANSFER_RESULT::SUCCESS;
}

void OnAccountTransfer(Call& call, const AccountTransferRequest& request, AccountTransferResponse& response) {
  const std::optional<Account> stored = call.server.accounts.FindByTransferId(request.transfer_id);
  const TRANSFER_RESULT result = JudgeTransfer(stored, request.password);
  // A failed transfer is an ordinary answer that carries its reason, not a refusal; the account is
  // then never opened and keeps its device.
  response.result = ToInt(result);
  if (result != TRANSFER_RESULT::SUCCESS) return;

  Identity& identity = call.Open(*stored).identity;
  // The new uuid takes the old one's place and the old one joins the superseded list. From then on
  // the former device fails CheckDevice, which compares with the current uuid alone. The account
  // id stays the same, so the new device works out its secure id from the id answered here.
  identity.superseded_uuids.push_back(std::exchange(identity.uuid, NewSecretId(call.server)));
  response.account_id = identity.account_id;
  response.uuid = identity.uuid;
}
SERVE(AccountTransfer);

}  // namespace
}  // namespace sandbox
