#include "net/login/login_manager.h"

#include "core/analytics/attribution.h"
#include "core/push/local_push_util.h"
#include "engine/base/files.h"
#include "engine/base/json.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "net/data_link.h"
#include "net/launcher/dmm_help_manager.h"
#include "net/manager.h"
#include "net/protocol/digests.h"
#include "net/typed_command.h"

namespace ORVFW::Login {
namespace {

using platform::Device;
using platform::Preferences;

constexpr const char* kAccountKey = "orvfw_login_account_";
constexpr const char* kUuidKey = "orvfw_login_uuid_";
constexpr const char* kTransferIdKey = "orvfw_login_transfer_id_";
constexpr const char* kAccountKeys[] = {kAccountKey, kUuidKey, kTransferIdKey};

// The ids are the account: a damaged preferences file must not take them, so they have a copy of their own.
Preferences& AccountStore() {
  Preferences& store = Preferences::Current();
  for (const char* prefix : kAccountKeys) store.KeepACopy(prefix);
  return store;
}

// `step` captures values only.
template <class Cmd, class Step>
void Send(const Shared<Cmd>& cmd, Step step) {
  Http::DataLink::Get().serverRequest(cmd, Cmd::AsHandler(Unowned(std::move(step))));
}

}  // namespace

LoginManager::AccountState& LoginManager::State() { return World::System<AccountState>(); }

void LoginManager::GetUrl(Answered<GetUrlCmd> callback, std::string version, int languageCode, int platformCode) {
  AccountState& state = State();
  state.version = std::move(version);
  state.languageCode = languageCode;
  state.platform = platformCode;
  state.urls.maintenance = state.status.maintenance = nullptr;
  state.urls.is_need_version_up = 0;
  Send(GetUrlCmd::Create(state.version, DMMHelpManager::VewerID()), [callback](const GetUrlCmd& cmd) {
    State().urls = *cmd.GetResponse();
    Http::Manager::SetServerRoot(Http::kGameServer, State().urls.base_data_url);
    callback(cmd);
  });
}

void LoginManager::StatusCheck(Answered<StatusCheckCmd> callback) {
  Send(StatusCheckCmd::Create(Uuid(), State().version, DMMHelpManager::VewerID()),
       [callback](const StatusCheckCmd& cmd) {
         const Shared<Protocol::Maintenance> held = State().status.maintenance;
         State().status = *cmd.GetResponse();
         if (held) State().status.maintenance = held;
         callback(cmd);
       });
}

void LoginManager::Login(Answered<LoginCmd> callback, std::string digestSalt) {
  State().salt = std::move(digestSalt);
  if (!Account().empty()) return SendLogin(callback);
  Send(RegistAccountCmd::Create(Device::Model(), DMMHelpManager::VewerID()), [callback](const RegistAccountCmd& cmd) {
    const auto answer = cmd.GetResponse();
    Adopt(answer->account_id, answer->uuid, answer->transfer_id);
    SendLogin(callback);
  });
}

void LoginManager::SendLogin(Answered<LoginCmd> callback) {
  const AccountState& state = State();
  Send(LoginCmd::Create(Uuid(), SecureId(), state.version, state.languageCode, Device::Model(), state.deviceId),
       [callback](const LoginCmd& cmd) {
         OnLoggedIn(*cmd.GetResponse());
         callback(cmd);
       });
}

void LoginManager::OnLoggedIn(const Protocol::LoginResponse& answer) {
  State().wexaCrypt = answer.wexa_crypt;
  Http::DataLink::Get().updateLastTrainingTime(answer.training_last_starttime);
  const Shared<Protocol::PlayerInfo>& player = answer.assets.player_info;
  PrjUtil::SendAppsFlyerLtvIdByLogin(answer.loginLogList, answer.tutorial_date, player ? player->created_at : 0);
  Http::Manager::SetAccountEncryptKey(Account());
  State().sessionId = answer.sid;
  State().isSettingTransferPassword = answer.is_transfer_password == 1;
}

void LoginManager::AccountTransferPassword(Answered<AccountTransferPasswordRegistCmd> callback,
                                           const std::string& password) {
  AccountTransferPasswordDefault(Unowned([callback](const AccountTransferPasswordRegistCmd& cmd) {
                                   Http::DataLink::Get().updateUserAssetByAssets(cmd.GetResponse()->assets);
                                   callback(cmd);
                                 }),
                                 password);
}

void LoginManager::AccountTransferPasswordDefault(Answered<AccountTransferPasswordRegistCmd> callback,
                                                  const std::string& password) {
  const std::string digest = LoginUtil::GetPasswordDigest(password);
  Send(AccountTransferPasswordRegistCmd::Create(TransferId(), digest, Uuid(), SecureId()),
       [callback](const AccountTransferPasswordRegistCmd& cmd) {
         State().isSettingTransferPassword = true;
         callback(cmd);
       });
}

void LoginManager::AccountTransfer(Answered<AccountTransferCmd> callback, const std::string& transferId,
                                   const std::string& password) {
  const std::string digest = LoginUtil::GetPasswordDigest(password);
  Send(AccountTransferCmd::Create(transferId, digest, DMMHelpManager::VewerID(), Device::Model()),
       [callback](const AccountTransferCmd& cmd) {
         const auto answer = cmd.GetResponse();
         if (answer->result == ToInt(TRANSFER_RESULT::SUCCESS)) {
           Adopt(answer->account_id, answer->uuid, cmd.GetRequest().transfer_id);
         }
         callback(cmd);
       });
}

std::string LoginManager::SecureId() { return LoginUtil::GetLoginSecureID(Account(), State().salt); }

std::string LoginManager::StoredKey(const char* prefix) { return prefix + State().urls.server_id; }

void LoginManager::Adopt(std::string account, std::string uuid, std::string transferId) {
  State().account = std::move(account);
  State().uuid = std::move(uuid);
  State().transferId = std::move(transferId);
  SaveAccountData();
}

void LoginManager::LoadAccountData() {
  State().account = GetAccount();
  State().uuid = AccountStore().GetString(StoredKey(kUuidKey));
  State().transferId = AccountStore().GetString(StoredKey(kTransferIdKey));
}

void LoginManager::SaveAccountData() {
  Preferences& store = AccountStore();
  store.SetString(StoredKey(kAccountKey), Account());
  store.SetString(StoredKey(kUuidKey), Uuid());
  store.SetString(StoredKey(kTransferIdKey), TransferId());
  // At once, not with the next periodic save: the server already holds the account, and a client that dies before
  // that save would never find it again. A disk that refuses them leaves them in memory for the next save that works,
  // and the storage question tells the player.
  store.TrySave();
  // What is scheduled was meant for the account before this one.
  LocalPushUtil::ClaerNotification();
}

void LoginManager::DeleteAccountData() {
  for (const char* prefix : kAccountKeys) AccountStore().DeleteKey(StoredKey(prefix));
}

std::string LoginManager::GetAccount() { return AccountStore().GetString(StoredKey(kAccountKey)); }

std::optional<LoginManager::DbgAccountData> LoginManager::DbgLoadAccountFile() {
  // The server chose part of this name.
  const std::string name = "account_" + State().urls.server_id + ".txt";
  const std::optional<std::string> text = IsPlainFileName(name) ? ReadFile(name) : std::nullopt;
  if (!text) return std::nullopt;

  DbgAccountData data;
  try {
    data = FromJson<DbgAccountData>(text->substr(0, std::min(text->find('\n'), text->find("\t//"))));
  } catch (const Error&) {
    DeleteAccountData();
    return std::nullopt;
  }
  Adopt(data.account, data.uuid, data.transferId);
  return data;
}

}  // namespace ORVFW::Login
