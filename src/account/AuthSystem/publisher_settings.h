// PublisherSettings: what this build knows of the publisher's services.
#pragma once

#include <string>
#include <vector>

#include "account/AuthSystem/hx_config.h"
#include "engine/platform/settings.h"

namespace HX {

struct PublisherSettings {
  static constexpr std::string_view kSection = "publisher";
  static const PublisherSettings& Get() { return platform::SettingsOf<PublisherSettings>(); }

  // Development, staging, QA and production.
  std::vector<GameModel::HXConfig::HXConfigInfo> environments;
  // Eight letters.
  std::string preference_key;
  std::string account_deletion_url;
  std::string golden_web_server;
  RECORD(environments, preference_key, account_deletion_url, golden_web_server);
};

}  // namespace HX
