#include "net/login/login_manager.h"

#include <gmock/gmock.h>

#include "engine/base/files.h"
#include "engine/base/scope_guard.h"
#include "engine/platform/preferences.h"
#include "net/data_link.h"
#include "net/manager.h"
#include "tests/support/engine/scene/world_test.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/net/scripted_server.h"
#include "tests/support/temporary_folder.h"

namespace {

using ORVFW::Login::LoginManager;
using Protocol::Maintenance;
using testing::ElementsAre;

class LoginManagerTest : public WorldTest, public Tracked {
 protected:
  void Drain() { ASSERT_TRUE(RunUntil(ScriptedServer::IsIdle)); }

  void GetUrl(Protocol::GetUrlResponse answer) {
    answer.base_data_url = server.RootUrl();
    server.Answer<GetUrlCmd>(answer);
    LoginManager::GetUrl(nullptr, "1.0.0", 0, 2);
    Drain();
    LoginManager::LoadAccountData();
  }

  void RegisterAndLogIn() {
    server.Answer<RegistAccountCmd>({.account_id = "acc1", .uuid = "uuid1", .transfer_id = "T1"});
    server.AlwaysAnswer<LoginCmd>({.sid = "s", .training_last_starttime = 42, .wexa_crypt = "w"});
    LoginManager::Login({this, [this](auto&) { ++callbacks; }}, "LOCALSALT");
    Drain();
  }

  ScriptedServer server;
  int callbacks = 0;
};

TEST_F(LoginManagerTest, RegistersOnceThenLogsInAndAdoptsTheAccountKey) {
  std::int64_t trainingTime = 0;
  ORVFW::Http::DataLink::Get().updateLastTrainingTime = {this, [&](std::int64_t time) { trainingTime = time; }};
  GetUrl({.server_id = "one"});
  RegisterAndLogIn();
  LoginManager::Login(nullptr, "LOCALSALT");
  Drain();

  EXPECT_THAT(server.Endpoints(), ElementsAre("common/GetUrl.do", "RegistAccount.do", "Login.do", "Login.do"));
  EXPECT_EQ(server.Requests<RegistAccountCmd>().at(0).account, "");
  const Protocol::LoginRequest login = server.Requests<LoginCmd>().at(0);
  EXPECT_EQ(std::tie(login.account, login.platform, login.uuid, login.secure_id, login.version),
            std::tuple("acc1", 2, "uuid1", "FC2EBB7A260FD29F1422EB05E5CD60EA", "1.0.0"));
  EXPECT_EQ(ORVFW::Http::Manager::AccountEncryptKey(), "acc1");
  EXPECT_EQ(platform::Preferences::Current().GetString("orvfw_login_transfer_id_one"), "T1");
  EXPECT_EQ(std::tuple(callbacks, trainingTime, LoginManager::WexaCrypt()), std::tuple(1, 42, "w"));
}

TEST_F(LoginManagerTest, ANewAccountIsOnTheDiskBeforeAnyPeriodicSave) {
  const TemporaryFolder folder;
  platform::Preferences::Current().Open(folder / "preferences.json");
  GetUrl({.server_id = "one"});
  RegisterAndLogIn();
  platform::Preferences reopened;
  reopened.Open(folder / "preferences.json");
  EXPECT_EQ(std::tuple(reopened.GetString("orvfw_login_account_one"), reopened.GetString("orvfw_login_uuid_one")),
            std::tuple("acc1", "uuid1"));
}

// A new account for the old player would lose the old one unless its transfer id was written down.
TEST_F(LoginManagerTest, ADamagedPreferencesFileKeepsTheAccount) {
  const TemporaryFolder folder;
  platform::Preferences& preferences = platform::Preferences::Current();
  preferences.Open(folder / "preferences.json");
  GetUrl({.server_id = "one"});
  RegisterAndLogIn();
  WriteFile(folder / "preferences.json", R"({"texts": {"orvfw_login_account_one": "ac)");

  preferences.Open(folder / "preferences.json");
  GetUrl({.server_id = "one"});
  EXPECT_EQ(std::tuple(LoginManager::GetAccount(), LoginManager::Uuid(), LoginManager::TransferId()),
            std::tuple("acc1", "uuid1", "T1"));
  LoginManager::Login(nullptr, "LOCALSALT");
  Drain();
  EXPECT_THAT(server.Endpoints(),
              ElementsAre("common/GetUrl.do", "RegistAccount.do", "Login.do", "common/GetUrl.do", "Login.do"));
  EXPECT_EQ(server.Requests<LoginCmd>().back().account, "acc1");
}

TEST_F(LoginManagerTest, ANewAccountThatTheDiskRefusesIsKeptAndSavedLater) {
  // Not even the ids of one account fit.
  constexpr rlim_t kFull = 16;
  const TemporaryFolder folder;
  platform::Preferences& preferences = platform::Preferences::Current();
  preferences.Open(folder / "preferences.json");
  GetUrl({.server_id = "one"});
  {
    const FileSizeLimit full(kFull);
    RegisterAndLogIn();
    EXPECT_TRUE(preferences.SaveFailed());
  }
  EXPECT_EQ(std::tuple(LoginManager::Account(), LoginManager::Uuid()), std::tuple("acc1", "uuid1"));
  ASSERT_TRUE(preferences.TrySave());
  platform::Preferences reopened;
  reopened.Open(folder / "preferences.json");
  EXPECT_EQ(reopened.GetString("orvfw_login_account_one"), "acc1");
}

TEST_F(LoginManagerTest, AFailedRegistrationStoresNothing) {
  server.Refuse<RegistAccountCmd>(ORVFW::Http::ActionTypeMask::TITLE);
  RegisterAndLogIn();
  EXPECT_EQ(LoginManager::GetAccount(), "");
  EXPECT_EQ(callbacks, 0);
}

TEST_F(LoginManagerTest, EachServerHasItsOwnStoredIds) {
  GetUrl({.server_id = "one"});
  RegisterAndLogIn();
  GetUrl({.server_id = "two"});
  EXPECT_EQ(LoginManager::Account(), "");
  LoginManager::DeleteAccountData();

  GetUrl({.server_id = "one"});
  LoginManager::DeleteAccountData();
  EXPECT_EQ(LoginManager::Uuid(), "uuid1");
  EXPECT_EQ(LoginManager::GetAccount(), "");
}

TEST_F(LoginManagerTest, TheFirstMaintenanceNoticeHoldsUntilTheNextGetUrl) {
  const auto checkStatus = [&](const char* title) {
    server.Answer<StatusCheckCmd>({.friend_code = 7, .reaccept_flg = 2, .maintenance = Share(Maintenance{title})});
    LoginManager::StatusCheck(nullptr);
    Drain();
    return LoginManager::MaintenanceInfo()->title;
  };
  GetUrl({.is_need_version_up = 1, .maintenance = Share(Maintenance{"a"})});
  EXPECT_EQ(checkStatus("b"), "a");
  EXPECT_TRUE(LoginManager::IsNeedVersionUp());

  GetUrl({.is_need_version_up = 2});
  EXPECT_FALSE(LoginManager::MaintenanceInfo() || LoginManager::IsNeedVersionUp());
  EXPECT_EQ(checkStatus("c"), "c");
  EXPECT_EQ(checkStatus("d"), "c");
  EXPECT_EQ(LoginManager::FriendCode(), 7);
  EXPECT_FALSE(LoginManager::IsCheckedTerms());
}

TEST_F(LoginManagerTest, OnlyASuccessfulTransferReplacesTheIds) {
  RegisterAndLogIn();
  for (const auto& [result, account, transferId] : {std::tuple(103, "acc1", "T1"), std::tuple(1, "acc2", "T2")}) {
    server.Answer<AccountTransferCmd>({.result = result, .account_id = "acc2", .uuid = "uuid2"});
    LoginManager::AccountTransfer({this, [this](auto&) { ++callbacks; }}, "T2", "pass字");
    Drain();
    EXPECT_EQ(LoginManager::GetAccount(), account);
    EXPECT_EQ(LoginManager::TransferId(), transferId);
  }
  EXPECT_EQ(callbacks, 3);
  EXPECT_EQ(server.Requests<AccountTransferCmd>().at(0).password, "259793123E296C99BC24D6212F69AA04");
}

TEST_F(LoginManagerTest, OnlyAChosenPasswordMergesAssets) {
  int merges = 0;
  ORVFW::Http::DataLink::Get().updateUserAssetByAssets = {this, [&](auto&) { ++merges; }};
  server.AlwaysAnswer<AccountTransferPasswordRegistCmd>();
  LoginManager::AccountTransferPasswordDefault(nullptr, "x");
  Drain();
  EXPECT_TRUE(LoginManager::IsSettingTransferPassword());
  EXPECT_EQ(merges, 0);
  LoginManager::AccountTransferPassword(nullptr, "x");
  Drain();
  EXPECT_EQ(merges, 1);
}

TEST_F(LoginManagerTest, TheDeveloperFileIsReadFromTheWorkingFolderOnly) {
  const TemporaryFolder folder;
  const ScopeGuard restore([before = std::filesystem::current_path()] { std::filesystem::current_path(before); });
  std::filesystem::current_path(folder.Path());
  const std::string lines = "{\"account\":\"dev\",\"uuid\":\"u\",\"transferId\":\"t\"}\t// label\nmore\n";
  WriteFile(folder / "account_x/y.txt", lines);
  WriteFile(folder / "account_one.txt", lines);

  for (const char* serverId : {"x/y", "x/../account_one", "missing"}) {
    GetUrl({.server_id = serverId});
    EXPECT_FALSE(LoginManager::DbgLoadAccountFile()) << serverId;
  }
  GetUrl({.server_id = "one"});
  EXPECT_TRUE(LoginManager::DbgLoadAccountFile());
  EXPECT_EQ(LoginManager::GetAccount(), "dev");

  WriteFile(folder / "account_one.txt", "damaged");
  EXPECT_FALSE(LoginManager::DbgLoadAccountFile());
  EXPECT_EQ(LoginManager::GetAccount(), "");
}

TEST(ServiceCloseData, OnlyTheKnownPhasesClose) {
  for (const auto& [phase, notice, closed] : {std::tuple(0, false, false), std::tuple(1, true, false),
                                              std::tuple(2, true, true), std::tuple(4, false, false)}) {
    const auto data = LoginManager::ServiceCloseData::FromAnswer({.phase = phase});
    EXPECT_EQ(std::pair(data.IsNoticeServiceClose(), data.IsServiceClose()), std::pair(notice, closed)) << phase;
  }
}

}  // namespace
