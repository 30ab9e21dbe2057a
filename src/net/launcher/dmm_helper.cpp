/*
 * Passes a login result between two components over a loopback socket. The client sends a datagram
 * to the helper's port, the server answers each datagram with its prepared JSON, and the client's
 * Update hands the parsed result to the waiting callback.
 */
#include "net/launcher/dmm_helper.h"

#include "engine/base/json.h"
#include "engine/platform/settings.h"

namespace DMMHelper {
namespace {

struct HelperSettings {
  static constexpr std::string_view kSection = "launcher_helper";
  bool enabled = false;
  std::uint16_t port = 0;
  RECORD(enabled, port);
};

int HelperPort() { return platform::SettingsOf<HelperSettings>().port; }

}  // namespace

bool IsLocalHelperEnabled() { return platform::SettingsOf<HelperSettings>().enabled; }

void DMMHelperClient::OnCreate() {
  if (IsLocalHelperEnabled()) sockInst_.emplace(LoopbackSocket::kAnyPort);
}

void DMMHelperClient::GetLoginResult(Callback<void(const LoginResult&)> userFunc) {
  // Without a socket the callback is dropped and never called.
  if (userFunc_ || !sockInst_) return;
  userFunc_ = std::move(userFunc);
  // The server does not read the content; any datagram prompts an answer to its sender's port.
  sockInst_->Send(std::string(1, '\0'), HelperPort());
}

void DMMHelperClient::Update() {
  if (sockInst_) Receive();
  // Both members are emptied before the call, so the callback may itself ask again.
  if (userFunc_ && loginResult_) std::exchange(userFunc_, nullptr)(*std::exchange(loginResult_, std::nullopt));
}

void DMMHelperClient::Receive() {
  try {
    // Drains the queue, so the last answer from the helper's port wins.
    while (const auto datagram = sockInst_->Receive()) {
      if (datagram->senderPort == HelperPort()) loginResult_ = FromJson<LoginResult>(datagram->bytes);
    }
  } catch (const Error&) {
    // Whatever has that port is not the helper.
    sockInst_.reset();
  }
}

// Until this is called, the server answers with an empty text.
void DMMHelperServer::SetLoginResult(const LoginResult& loginResult) { sendBytes_ = ToJson(loginResult); }

void DMMHelperServer::OnStart() {
  if (IsLocalHelperEnabled()) sockInst_.emplace(HelperPort());
}

void DMMHelperServer::Update() {
  if (!sockInst_) return;
  while (const auto datagram = sockInst_->Receive()) sockInst_->Send(sendBytes_, datagram->senderPort);
}

}  // namespace DMMHelper
