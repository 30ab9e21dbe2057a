#include "account/AuthSystem/hx_config.h"

#include "account/AuthSystem/publisher_log.h"
#include "account/AuthSystem/publisher_settings.h"
#include "account/title/server_env.h"
#include "net/manager.h"
#include "net/protocol/endpoint.h"

namespace HX::GameModel::HXConfig {
namespace {

std::string Lookup(std::string HXConfigInfo::* field, std::string_view label, Log::CallSite site = {}) {
  const HXConfigInfo* config = FindConfig();
  if (!config) {
    Log::Error(fmt::format("Velor 沒有定義此環境 : {0}", DataInitializeResolver::ServerEnv().env), site);
    return {};
  }
  Log::Info(fmt::format("{}{}", label, config->*field), site);
  return config->*field;
}

}  // namespace

const HXConfigInfo* FindConfig() {
  const std::string root = ORVFW::Http::Manager::ServerRoot(ORVFW::Http::kGameServer);
  for (const HXConfigInfo& config : PublisherSettings::Get().environments) {
    if (config.ServerUrl == root) return &config;
  }
  return nullptr;
}

std::string AuthCenterUrl() { return Lookup(&HXConfigInfo::AuthCenterUrl, " authCenterUrl : "); }
std::string LineChannelID() { return Lookup(&HXConfigInfo::LineChannelID, "LineChannelID  : "); }
std::string BindCenterUrl() { return Lookup(&HXConfigInfo::BindCenterUrl, " bindCenterUrl : "); }

}  // namespace HX::GameModel::HXConfig
