// NetSettings: the secrets that this build shares with its game server.
#pragma once

#include <string>
#include <string_view>

#include "engine/platform/settings.h"

namespace ORVFW::Http {

struct NetSettings {
  static constexpr std::string_view kSection = "net";
  static const NetSettings& Get() { return platform::SettingsOf<NetSettings>(); }

  // The request key of the commands that are sent before a login.
  std::string default_key;
  // Stands in for the account's key until a login replaces it.
  std::string account_key;
  // Fills up a short key in a request's digest.
  std::string digest_padding;
  std::string login_salt;
  RECORD(default_key, account_key, digest_padding, login_salt);
};

// Gives the command queue the user agents and the request keys of this build.
void ApplyBuildSettings();

}  // namespace ORVFW::Http
