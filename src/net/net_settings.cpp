#include "net/net_settings.h"

#include "net/manager.h"
#include "net/protocol/endpoint.h"

namespace ORVFW::Http {

void ApplyBuildSettings() {
  Manager::SetUserAgent(kGameServer, "Ostrel Web Client for Zuvuver 2015");
  Manager::SetUserAgent("chat", "Ostrel Web Client for Zuvuver 2015 CHAT");
  Manager::SetDefaultEncryptKey(NetSettings::Get().default_key);
  Manager::SetAccountEncryptKey(NetSettings::Get().account_key);
}

}  // namespace ORVFW::Http
