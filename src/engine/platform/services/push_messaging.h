// PushMessaging: topics that the publisher sends messages to.
#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/base/event.h"
#include "engine/platform/service.h"

namespace platform {

struct PushMessage {
  std::string topic;
  std::map<std::string, std::string> data;
};

class PushMessaging {
 public:
  using Local = class LocalPushMessaging;
  virtual ~PushMessaging() = default;

  virtual void Subscribe(const std::string& topic) = 0;
  virtual void Unsubscribe(const std::string& topic) = 0;

  // The device's token, some time after the first subscription.
  Event<const std::string&> tokenReceived;
  Event<const PushMessage&> messageReceived;
};

// Keeps the subscriptions and gives a token; nobody sends to it.
class LocalPushMessaging final : public PushMessaging, public Tracked {
 public:
  void Subscribe(const std::string& topic) override {
    topics.insert(topic);
    if (!std::exchange(hasToken_, true)) CallNextFrame({this, [this] { tokenReceived("local-push-token"); }});
  }
  void Unsubscribe(const std::string& topic) override { topics.erase(topic); }

  std::set<std::string> topics;

 private:
  bool hasToken_ = false;
};

}  // namespace platform
