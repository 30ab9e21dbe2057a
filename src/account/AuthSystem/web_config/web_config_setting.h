// WebConfigSetting: whether and whence the web configuration is loaded, and the configuration in force.
#pragma once

#include "Modules/Framework/Common/config.h"
#include "account/AuthSystem/web_config/web_config.h"

namespace HX::GameModel::WebConfigSystem {

class IWebConfigUpdate {
 public:
  virtual ~IWebConfigUpdate() = default;
  virtual void OnWebConfigUpdate(bool skip, const WebConfig& webConfig) = 0;
};

class WebConfigSetting final : public Framework::Common::Config<WebConfigSetting> {
 public:
  static const std::string& Version();

  // A change of either tells the updaters.
  const Shared<SiteContent>& RuntimeConfig();
  void SetRuntimeConfig(Shared<SiteContent> config);
  bool SkipWebConfig() const { return skipWebConfig_; }
  void SetSkipWebConfig(bool skip);
  // Chooses the local site of that name, if there is one.
  void SetRuntimeConfig(std::string_view groupTag);
  const std::vector<Shared<SiteContent>>& LocalSite() const { return localSite_; }

  // They are told in the order of their adding.
  void AddUpdater(Shared<IWebConfigUpdate> updater) { updaters_.push_back(std::move(updater)); }
  void UpdateRuntimeConfig();

  std::string WebConfigIndexFileUrl;
  std::string SelectedSite;
  FIELDS(WebConfigIndexFileUrl, skipWebConfig_, runtimeConfig_, localSite_, SelectedSite);

 private:
  bool skipWebConfig_ = true;
  Shared<SiteContent> runtimeConfig_;
  std::vector<Shared<SiteContent>> localSite_;
  std::vector<Shared<IWebConfigUpdate>> updaters_;
};

namespace WebConfigHelper {

// Unless the setting skips it, loads the web configuration and puts it in force as "Remote".
Routine LoadWebConfig();
// Whether the last load failed.
bool HasError();
void SetHasError(bool hasError);

}  // namespace WebConfigHelper
}  // namespace HX::GameModel::WebConfigSystem
