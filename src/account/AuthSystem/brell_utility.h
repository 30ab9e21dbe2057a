// BrellUtility: the device's id and the last login way, which the publisher keeps enciphered among the preferences.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "account/AuthSystem/wire/login_way.h"

namespace HX::Framework::Utilities::BrellUtility {

// Made once for each installation, and again should the stored one be damaged.
const std::string& DeviceId();
const std::string& DeviceName();
void SetLastLoginWay(LoginWay loginWay);

// DES in CBC mode, as Base64. It keeps the values from a casual look, no more.
std::string EncryptDES(std::string_view toEncrypt);
// Nothing for a damaged text.
std::optional<std::string> DecryptDES(std::string_view toDecrypt);

}  // namespace HX::Framework::Utilities::BrellUtility
