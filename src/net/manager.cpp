#include "net/manager.h"

#include "engine/base/collections.h"
#include "engine/platform/http.h"
#include "engine/scene/world.h"
#include "net/commands_in_flight.h"
#include "net/data_link.h"
#include "net/verbose.h"

namespace ORVFW::Http {
namespace {

struct QueueState {
  std::vector<Shared<Command>> cmdList;
  std::map<std::string, std::string> serverRoot;
  std::map<std::string, std::string> userAgent;
  std::string defaultEncryptKey;
  std::string accountEncryptKey;
  std::string proxy = "localhost:8080";
};

QueueState& State() { return World::System<QueueState>(); }

bool Admit(const Shared<Command>& cmd) {
  if (Contains(State().cmdList, cmd)) return false;
  if (!cmd->onFinished.Contains(&Manager::Remove)) cmd->onFinished.Add(&Manager::Remove);
  return true;
}

}  // namespace

DataLink& DataLink::Get() { return World::System<DataLink>(); }

void Manager::Add(const Shared<Command>& cmd) {
  if (!DataLink::Get().requestsDisabled() && Admit(cmd)) State().cmdList.push_back(cmd);
}

void Manager::Requeue(const Shared<Command>& cmd) {
  if (!Admit(cmd)) return;
  std::vector<Shared<Command>>& queue = State().cmdList;
  queue.insert(std::ranges::find(queue, Command::Phase::Begin, [](const auto& queued) { return queued->GetPhase(); }),
               cmd);
}

void Manager::Remove(const Shared<Command>& cmd) { RemoveFirst(State().cmdList, cmd); }
bool IsCmdProcessing() { return !State().cmdList.empty(); }

std::string Manager::ServerRoot(const std::string& key) { return State().serverRoot[key]; }
void Manager::SetServerRoot(const std::string& key, std::string value) { State().serverRoot[key] = std::move(value); }
std::string Manager::UserAgent(const std::string& key) { return State().userAgent[key]; }
void Manager::SetUserAgent(const std::string& key, std::string value) { State().userAgent[key] = std::move(value); }
const std::string& Manager::DefaultEncryptKey() { return State().defaultEncryptKey; }
void Manager::SetDefaultEncryptKey(std::string key) { State().defaultEncryptKey = std::move(key); }
const std::string& Manager::AccountEncryptKey() { return State().accountEncryptKey; }
void Manager::SetAccountEncryptKey(std::string key) { State().accountEncryptKey = std::move(key); }
const std::string& Manager::Proxy() { return State().proxy; }
void Manager::SetProxy(std::string address) { platform::Http::Current().proxy = State().proxy = std::move(address); }

void Manager::OnSingletonAwake() { Verbose::Enabled = true; }

void Manager::Update() {
  if (!IsCmdProcessing() || DataLink::Get().queueHeld()) return;
  // Held here, because a command that finishes leaves the queue while it is still running.
  const Shared<Command> head = State().cmdList.front();
  head->Execute();
}

}  // namespace ORVFW::Http
