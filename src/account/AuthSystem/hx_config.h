// HXConfig: the publisher's centres for the game server in use.
#pragma once

#include <string>

#include "engine/base/record.h"

namespace HX::GameModel::HXConfig {

// A switch of the build, for the log viewer and the debug views of the login screens.
inline constexpr bool UseReporter = false;

struct HXConfigInfo {
  std::string ServerUrl;
  std::string AuthCenterUrl;
  std::string LineChannelID;
  std::string BindCenterUrl;
  RECORD(ServerUrl, AuthCenterUrl, LineChannelID, BindCenterUrl);
};

// The row of the present game server root, which its answer to GetUrl may change; null when there is none.
const HXConfigInfo* FindConfig();

// Empty, with an error in the log, for a root without a row.
std::string AuthCenterUrl();
std::string LineChannelID();
std::string BindCenterUrl();

}  // namespace HX::GameModel::HXConfig
