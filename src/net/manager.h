// Manager: the queue of server commands, of which it steps the first once per frame, and what they are sent with.
#pragma once

#include <map>
#include <string>

#include "core/singleton.h"
#include "net/command.h"

namespace ORVFW::Http {

class Manager final : public Common::Singleton<Manager> {
 public:
  // Appends a command that is not queued yet, unless the data root has switched requests off; then it never runs.
  static void Add(const Shared<Command>& cmd);
  // Lets a command that has finished run again, ahead of those that have not started, even while requests are off.
  static void Requeue(const Shared<Command>& cmd);
  static void Remove(const Shared<Command>& cmd);
  static void Abort(const Shared<Command>& cmd) { cmd->Abort(); }

  // A command copies these when it is created. An entry that was never set is empty.
  static std::string ServerRoot(const std::string& key);
  static void SetServerRoot(const std::string& key, std::string value);
  static std::string UserAgent(const std::string& key);
  static void SetUserAgent(const std::string& key, std::string value);
  static const std::string& DefaultEncryptKey();
  static void SetDefaultEncryptKey(std::string key);
  static const std::string& AccountEncryptKey();
  static void SetAccountEncryptKey(std::string key);

  // The default is only stored: requests go through a proxy once one has been set.
  static const std::string& Proxy();
  static void SetProxy(std::string address);

  void Update() override;

 private:
  void OnSingletonAwake() override;
};

}  // namespace ORVFW::Http
