// Analytics: the attribution service and the social service that receive the game's named events.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/platform/service.h"

namespace platform {

// Takes the game's named events on two separate paths, one with parameters for attribution and one
// with the bare name for the social service. The methods return nothing, so a caller learns of no
// failure from a result. The local back end, which Service gives when no other is provided,
// records the calls in public members that can be read back.
class Analytics {
 public:
  using Local = class LocalAnalytics;
  using Parameters = std::map<std::string, std::string>;
  virtual ~Analytics() = default;

  virtual void StartAttribution(const std::string& developerKey, const std::string& customerId) = 0;
  // For measuring uninstalls.
  virtual void SetPushToken(const std::string& token) = 0;
  virtual void SendAttributionEvent(const std::string& name, const Parameters& parameters) = 0;
  virtual void SendSocialEvent(const std::string& name) = 0;
};

// Only remembers what it was told.
class LocalAnalytics final : public Analytics {
 public:
  struct Sent {
    std::string name;
    Parameters parameters;
  };

  // The latest id replaces the earlier one, and the key is dropped.
  void StartAttribution(const std::string& /*developerKey*/, const std::string& id) override { customerId = id; }
  void SetPushToken(const std::string& token) override { pushToken = token; }
  void SendAttributionEvent(const std::string& name, const Parameters& parameters) override {
    attributionEvents.push_back({name, parameters});
  }
  void SendSocialEvent(const std::string& name) override { socialEvents.push_back(name); }

  std::string customerId;
  std::string pushToken;
  std::vector<Sent> attributionEvents;
  std::vector<std::string> socialEvents;
};

}  // namespace platform
