// LoginManager: the player's account on the game server, and what the server said of itself before the login.
#pragma once

#include <optional>
#include <string>

#include "core/singleton.h"
#include "net/login/service_close_data.h"
#include "net/protocol/account.h"
#include "net/protocol/account_results.h"
#include "net/protocol/system.h"

namespace ORVFW::Login {

// An operation that sends goes through the request gate and returns at once. Its callback runs only on success.
class LoginManager final : public Common::Singleton<LoginManager> {
 public:
  using ServiceCloseData = Login::ServiceCloseData;
  using TRANSFER_RESULT = Protocol::TRANSFER_RESULT;
  using STATIS_RESULT = Protocol::STATIS_RESULT;
  template <class Cmd>
  using Answered = Callback<void(const Cmd&)>;

  struct DbgAccountData {
    std::string account;
    std::string uuid;
    std::string transferId;
    RECORD(account, uuid, transferId);
  };

  static void GetUrl(Answered<GetUrlCmd> callback, std::string version, int languageCode, int platformCode);
  static void StatusCheck(Answered<StatusCheckCmd> callback);
  // Registers an account first when there is none. The caller applies the player's data in the answer.
  static void Login(Answered<LoginCmd> callback, std::string digestSalt);
  // Both use the salt of the last login. Only a password that the player chose brings assets.
  static void AccountTransferPassword(Answered<AccountTransferPasswordRegistCmd> callback, const std::string& password);
  static void AccountTransferPasswordDefault(Answered<AccountTransferPasswordRegistCmd> callback,
                                             const std::string& password);
  // Calls back whatever the answer's TRANSFER_RESULT.
  static void AccountTransfer(Answered<AccountTransferCmd> callback, const std::string& transferId,
                              const std::string& password);

  // Each game server has its own stored ids, so these mean something only once GetUrl has answered.
  static void LoadAccountData();
  static void SaveAccountData();
  // The ids in memory stay until the next load.
  static void DeleteAccountData();
  static std::string GetAccount();
  // Adopts the first line of "account_<server id>.txt" in the working folder.
  static std::optional<DbgAccountData> DbgLoadAccountFile();

  static const std::string& Account() { return State().account; }
  static const std::string& Uuid() { return State().uuid; }
  static const std::string& TransferId() { return State().transferId; }
  static const std::string& SessionID() { return State().sessionId; }
  static const std::string& WexaCrypt() { return State().wexaCrypt; }
  static bool IsSettingTransferPassword() { return State().isSettingTransferPassword; }

  static int Platform() { return State().platform; }
  static const std::string& AssetBundleURL() { return State().urls.asset_bundle_url; }
  static const std::string& AssetBundleVersion() { return State().urls.asset_bundle_version; }
  static const std::string& WebViewBaseURL() { return State().urls.webview_url; }
  static bool IsNeedVersionUp() { return State().urls.is_need_version_up == 1; }
  static Shared<Protocol::Maintenance> MaintenanceInfo() {
    return State().urls.maintenance ? State().urls.maintenance : State().status.maintenance;
  }

  static int FriendCode() { return State().status.friend_code; }
  static int MaintenanceLogin() { return State().status.maintenance_login; }
  static bool IsDmmLink() { return State().status.data_linked_flg != 0; }
  static bool IsCheckedTerms() { return State().status.reaccept_flg == 1; }
  static const ServiceCloseData& serviceCloseData() { return State().serviceClose; }

  // The advertising identifier, sent with the next login.
  static void SetDeviceId(std::string deviceId) { State().deviceId = std::move(deviceId); }
  static bool IsATTNotDetermined() { return State().isATTNotDetermined; }
  static void SetIsATTNotDetermined(bool value) { State().isATTNotDetermined = value; }

 private:
  // It belongs to the world, and so outlives scenes and the data root's re-initialisation.
  struct AccountState {
    std::string account;
    std::string uuid;
    std::string transferId;
    std::string sessionId;
    std::string wexaCrypt;
    std::string deviceId;
    std::string version;
    std::string salt;
    int languageCode = 0;
    int platform = 0;
    bool isSettingTransferPassword = false;
    bool isATTNotDetermined = false;
    // The last answers.
    Protocol::GetUrlResponse urls;
    Protocol::StatusCheckResponse status;
    ServiceCloseData serviceClose;
  };

  static AccountState& State();
  static std::string StoredKey(const char* prefix);
  static std::string SecureId();
  static void Adopt(std::string account, std::string uuid, std::string transferId);
  static void SendLogin(Answered<LoginCmd> callback);
  static void OnLoggedIn(const Protocol::LoginResponse& answer);
};

}  // namespace ORVFW::Login
