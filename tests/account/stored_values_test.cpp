#include <gmock/gmock.h>

#include "account/AuthSystem/brell_utility.h"
#include "account/AuthSystem/wire/shared_model.h"
#include "account/login_way/outside_sign_in.h"
#include "account/transfer/sel_transfer_ctrl.h"
#include "engine/platform/preferences.h"
#include "engine/platform/settings.h"
#include "tests/support/engine/scene/world_test.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/temporary_folder.h"

namespace {

using namespace HX::Framework::Utilities::BrellUtility;
using BrellUtilityTest = WorldTest;

TEST_F(BrellUtilityTest, StoresTheNameOfTheWayAsSingleDes) {
  SetLastLoginWay(HX::LoginWay::Line);
  // From `openssl enc -des-cbc` with the same key.
  EXPECT_EQ(platform::Preferences::Current().GetString("LastLoginWay"), "D5SyzUkueWs=");
  EXPECT_EQ(DecryptDES(EncryptDES("")), "");
  EXPECT_EQ(DecryptDES("not base64"), std::nullopt);
}

TEST_F(BrellUtilityTest, TakesItsKeyFromTheSettings) {
  platform::Settings::Current().Override("publisher: {preference_key: OTHERKEY}");
  EXPECT_EQ(EncryptDES("Line"), "1bIJmet+FpU=");
}

TEST_F(BrellUtilityTest, KeepsAStoredDeviceId) {
  platform::Preferences::Current().SetString("DeviceId", EncryptDES("kept"));
  EXPECT_EQ(DeviceId(), "kept");
}

TEST_F(BrellUtilityTest, ReplacesADamagedDeviceId) {
  platform::Preferences::Current().SetString("DeviceId", "AAAA");
  EXPECT_THAT(DeviceId(), testing::MatchesRegex("[0-9]{14}0000\\.[A-Z]{16}"));
  EXPECT_EQ(DecryptDES(platform::Preferences::Current().GetString("DeviceId")), DeviceId());
}

TEST_F(BrellUtilityTest, AnIdThatTheDiskRefusesStaysTheSameAndIsSavedLater) {
  // Not even the preferences of a new player fit.
  constexpr rlim_t kFull = 8;
  const TemporaryFolder folder;
  platform::Preferences& preferences = platform::Preferences::Current();
  preferences.Open(folder / "preferences");
  std::string id;
  {
    const FileSizeLimit full(kFull);
    id = DeviceId();
    SetLastLoginWay(HX::LoginWay::Line);
    EXPECT_TRUE(preferences.SaveFailed());
  }
  EXPECT_EQ(DeviceId(), id);
  ASSERT_TRUE(preferences.TrySave());
  preferences.Open(folder / "preferences");
  EXPECT_EQ(DecryptDES(preferences.GetString("DeviceId")), id);
  EXPECT_EQ(preferences.GetString("LastLoginWay"), "D5SyzUkueWs=");
}

TEST(AuthTokenResponse, NamesItsEnumerations) {
  using HX::GameModel::AuthCenter::AuthTokenResponse;
  const std::string json = AuthTokenResponse{.LoginWay = HX::LoginWay::Google}.ToString();
  EXPECT_THAT(json, testing::HasSubstr(R"("LoginWay":"Google")"));
  EXPECT_EQ(FromJson<AuthTokenResponse>(json).LoginWay, HX::LoginWay::Google);
}

TEST(AccountInput, PhoneNumbers) {
  for (const char* good : {"0912345678", "12345678", "2147483647", "+1234567", " 1234567"}) {
    EXPECT_TRUE(OutsideSignIn::IsPhoneNumber(good)) << good;
  }
  for (const char* bad : {"", "1234567", "2147483648", "12345678901", "0912-345678"}) {
    EXPECT_FALSE(OutsideSignIn::IsPhoneNumber(bad)) << bad;
  }
}

TEST(AccountInput, TransferPasswords) {
  const char* const length = "密碼須介於8～15字之間";
  const char* const cases[][3] = {{"1234567", "1234567", length},
                                  {"12345678", "12345678", ""},
                                  {"123456789012345", "123456789012345", ""},
                                  {"1234567890123456", "1234567890123456", length},
                                  {"密碼密碼", "密碼密碼", length},
                                  {"short", "", "仍有項目未輸入內容"},
                                  {"password", "Password", "與確認密碼不一致"}};
  for (const auto& [first, second, error] : cases) EXPECT_EQ(SelTransferCtrl::CheckPassword(first, second), error);
}

TEST(AccountInput, TransferIdReadings) {
  EXPECT_EQ(SelTransferCtrl::MakeTransferIdRuby("1a1-Z2"), "エイ・ゼット");
  EXPECT_EQ(SelTransferCtrl::MakeTransferIdRuby("234"), "");
}

}  // namespace
