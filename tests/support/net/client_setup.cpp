/*
 * Readies the server client for a test, doing less the more `left` leaves to the game.
 */
#include "tests/support/net/client_setup.h"

#include "engine/platform/http.h"
#include "net/data_link.h"
#include "net/manager.h"
#include "net/net_settings.h"

void SetUpServerClient(const std::string& rootUrl, LeftToTheGame left) {
  using namespace ORVFW::Http;
  // Comes before the early return, so it holds whatever is left to the game.
  platform::Http::Current().patience = kTestPatience;
  if (left == LeftToTheGame::kStartUp) return;
  // A repeated call, as after a sandbox restart, adds no second manager.
  if (left == LeftToTheGame::kNothing && !Manager::Instance()) Node::Create("Http").Add<Manager>();
  Manager::SetServerRoot(kRootServer, rootUrl);
  Manager::SetServerRoot(kGameServer, rootUrl);
  Manager::SetUserAgent(kGameServer, "Quorrel tests");
  Manager::SetDefaultEncryptKey(NetSettings::Get().default_key);
  Manager::SetAccountEncryptKey(NetSettings::Get().account_key);
  // Keeps a handler that is already set.
  if (DataLink& link = DataLink::Get(); left == LeftToTheGame::kNothing && !link.serverRequest) {
    link.serverRequest = [](const Shared<Command>& cmd, Command::Handler then) { Command::SetupRequest(cmd, then); };
  }
}
