// WebConfigLoader: fetches configuration files and merges them, the later in the list over the earlier.
#pragma once

#include "account/AuthSystem/web_config/web_config.h"
#include "engine/base/callback.h"

// An empty address or list throws std::invalid_argument. One file that fails fails the whole load.
namespace HX::GameModel::WebConfigSystem::WebConfigLoader {

// Only Ready comes with a configuration.
using OnLoadFinish = Callback<void(WebConfig::StatusCode status, const Shared<WebConfig>& webConfig)>;

void Load(const std::string& webConfigIndexFileUrl, OnLoadFinish onLoadFinish);
// Each name follows the base directly.
void Load(const std::string& webConfigBaseUrl, const std::vector<std::string>& webConfigFiles,
          OnLoadFinish onLoadFinish);

}  // namespace HX::GameModel::WebConfigSystem::WebConfigLoader
