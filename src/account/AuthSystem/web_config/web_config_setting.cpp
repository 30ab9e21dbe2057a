/*
 * Holds the site configuration in force and passes it to the registered updaters when it or the
 * skip flag changes. LoadWebConfig starts a download and waits on the LoadState that it shares
 * with OnFinish, which puts a Ready configuration in force and so runs the updaters. A failed load
 * leaves the earlier configuration in force and raises the error flag, so callers check HasError
 * once the routine has ended.
 */
#include "account/AuthSystem/web_config/web_config_setting.h"

#include <stdexcept>

#include "Modules/Framework/Common/keeper.h"
#include "Modules/Framework/Loggers/engine_logger.h"
#include "account/AuthSystem/hx_config.h"
#include "account/AuthSystem/project_config.h"
#include "account/AuthSystem/publisher_log.h"
#include "account/AuthSystem/web_config/web_config_loader.h"
#include "engine/base/waits.h"
#include "engine/templates/asset_types.h"

namespace HX::GameModel::WebConfigSystem {
namespace {

REGISTER_ASSET_WITH_FIELDS(WebConfigSetting, "WebConfigSetting");

struct LoadState {
  LoadState() { Framework::Loggers::EngineLogger::Initialize(); }

  bool isDone = false;
  bool hasError = false;
};

LoadState& State() { return World::System<LoadState>(); }

void OnFinish(WebConfig::StatusCode statusCode, const Shared<WebConfig>& webConfig) {
  // Set first, so that the wait in LoadWebConfig ends even if an updater called below throws.
  State().isDone = true;
  if (statusCode == WebConfig::StatusCode::Ready) {
    WebConfigSetting::Instance()->SetRuntimeConfig(Share(SiteContent{"Remote", webConfig}));
  } else {
    State().hasError = true;
    Log::Error(fmt::format("Can't get webconfig {0}", statusCode));
  }
}

}  // namespace

const std::string& WebConfigSetting::Version() { return ProjectConfig::Version(); }

const Shared<SiteContent>& WebConfigSetting::RuntimeConfig() {
  if (!runtimeConfig_) runtimeConfig_ = Share(SiteContent{"", Share(WebConfig::ForDevelopment())});
  return runtimeConfig_;
}

void WebConfigSetting::SetRuntimeConfig(Shared<SiteContent> config) {
  if (!config) throw std::invalid_argument("RuntimeConfig");
  // Stored before the updaters run, so one that reads RuntimeConfig sees the new site. Setting the
  // same site again tells nobody.
  if (std::exchange(runtimeConfig_, config) != config) UpdateRuntimeConfig();
}

void WebConfigSetting::SetSkipWebConfig(bool skip) {
  if (std::exchange(skipWebConfig_, skip) != skip) UpdateRuntimeConfig();
}

void WebConfigSetting::SetRuntimeConfig(std::string_view groupTag) {
  const auto site = std::ranges::find(localSite_, groupTag, [](const Shared<SiteContent>& one) { return one->Name; });
  if (site == localSite_.end()) return Log::Info(fmt::format("GroupTag {} not found", groupTag));
  SetRuntimeConfig(*site);
}

void WebConfigSetting::UpdateRuntimeConfig() {
  const Shared<WebConfig> config = RuntimeConfig()->WebConfig;
  if (!config) return;
  // Walks a copy, so an updater may add another without upsetting the loop; the new one is first
  // told at the next update.
  for (const Shared<IWebConfigUpdate>& entry : std::vector(updaters_)) {
    IWebConfigUpdate& updater = *entry;
    Log::Info(fmt::format("<{}> Update RuntimeConfig", TypeName(typeid(updater))));
    updater.OnWebConfigUpdate(skipWebConfig_, *config);
  }
}

Routine WebConfigHelper::LoadWebConfig() {
  SetHasError(false);
  const Shared<WebConfigSetting> setting = WebConfigSetting::Instance();
  if (setting->SkipWebConfig()) co_return;
  // Cleared before Load: a flag left by an earlier load would end the wait at once, and clearing
  // it afterwards could erase a finish reported during Load.
  State().isDone = false;
  WebConfigLoader::Load(setting->WebConfigIndexFileUrl, &OnFinish);
  co_await Until([] { return State().isDone; });
  if (const Ref<Node> reporter = Framework::Common::Keeper::GetInstance("Reporter")) {
    reporter->SetActive(HXConfig::UseReporter);
  }
}

bool WebConfigHelper::HasError() { return State().hasError; }
void WebConfigHelper::SetHasError(bool hasError) { State().hasError = hasError; }

}  // namespace HX::GameModel::WebConfigSystem
