#include "account/AuthSystem/brell_utility.h"

#include <openssl/evp.h>

#include "Modules/Foundation/Utilities/small_utilities.h"
#include "Modules/Foundation/Utilities/time_x.h"
#include "account/AuthSystem/publisher_settings.h"
#include "engine/base/codecs.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"

namespace HX::Framework::Utilities::BrellUtility {
namespace {

constexpr std::size_t kBlockSize = 8;
constexpr int kIdLetters = 16;
constexpr const char* kDeviceIdKey = "DeviceId";

enum Direction { kDecipher, kEncipher };

std::optional<std::string> RunDes(std::string_view input, Direction direction) {
  const std::string& key = PublisherSettings::Get().preference_key;
  if (key.size() != kBlockSize) Fail("the setting publisher.preference_key must have {} letters", kBlockSize);
  // Triple DES with one key three times is single DES, and needs no legacy provider.
  const std::string tripled = key + key + key;
  const auto bytes = [](std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); };
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                               &EVP_CIPHER_CTX_free);
  std::vector<unsigned char> output(input.size() + kBlockSize);
  int body = 0;
  int tail = 0;
  if (!cipher || !EVP_CipherInit_ex(cipher.get(), EVP_des_ede3_cbc(), nullptr, bytes(tripled), bytes(key), direction) ||
      !EVP_CipherUpdate(cipher.get(), output.data(), &body, bytes(input), static_cast<int>(input.size())) ||
      !EVP_CipherFinal_ex(cipher.get(), output.data() + body, &tail)) {
    return std::nullopt;
  }
  return std::string(output.begin(), output.begin() + body + tail);
}

// Nothing that the server asks for: when the disk refuses, the value stays in memory for the next save, and the
// storage question tells the player.
void Store(const std::string& key, std::string_view plain) {
  platform::Preferences::Current().SetString(key, EncryptDES(plain));
  platform::Preferences::Current().TrySave();
}

std::string NewDeviceId() {
  using namespace Foundation::Utilities;
  const std::string& id = platform::Device::Current().uniqueIdentifier;
  if (id != platform::Device::kNoIdentifier) return id;
  return fmt::format("{0}.{1}", DateTimeExtension::ToNumber(TimeX::Now()),
                     StringHelper::GenerateRadomString(kIdLetters));
}

struct DeviceRecord {
  DeviceRecord() : id(DecryptDES(platform::Preferences::Current().GetString(kDeviceIdKey)).value_or("")) {
    if (!id.empty()) return;
    id = NewDeviceId();
    Store(kDeviceIdKey, id);
  }

  std::string id;
  std::string name = platform::Device::Model();
};

}  // namespace

const std::string& DeviceId() { return World::System<DeviceRecord>().id; }
const std::string& DeviceName() { return World::System<DeviceRecord>().name; }

void SetLastLoginWay(LoginWay loginWay) {
  World::System<DeviceRecord>();  // A device has its id from its first login on.
  Store("LastLoginWay", EnumName(loginWay));
}

std::string EncryptDES(std::string_view toEncrypt) { return ToBase64(RunDes(toEncrypt, kEncipher).value()); }

std::optional<std::string> DecryptDES(std::string_view toDecrypt) {
  const auto bytes = FromBase64(toDecrypt);
  return bytes ? RunDes(*bytes, kDecipher) : std::nullopt;
}

}  // namespace HX::Framework::Utilities::BrellUtility
