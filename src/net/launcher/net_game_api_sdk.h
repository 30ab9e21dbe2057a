// NetGameApiSdk: the PC launcher platform's client, reached through platform::Service.
#pragma once

#include <string>

#include "engine/base/enums.h"
#include "engine/platform/service.h"

class NetGameApiSdk {
 public:
  using Local = class AbsentNetGameApiSdk;

  MEMBER_ENUM(Kind, Initialize = 1, UpdateToken, CheckLogin, GetPoint, GetChip, GetProfile, Payment);

  struct Result {
    std::string access_token;
    std::string onetime_token;
    int can_use_point = 0;
  };
  using Succeeded = Callback<void(Kind, const Result&)>;
  using Failed = Callback<void(Kind, int errorCode)>;

  virtual ~NetGameApiSdk() = default;

  virtual void Initialize(const std::string& accessToken, const std::string& viewerId, const std::string& onetimeToken,
                          bool isSandbox) = 0;
  void CheckLogin(Succeeded succeeded, Failed failed) { Ask(Kind::CheckLogin, succeeded, failed); }
  void UpdateToken(Succeeded succeeded, Failed failed) { Ask(Kind::UpdateToken, succeeded, failed); }
  void GetPoint(Succeeded succeeded, Failed failed) { Ask(Kind::GetPoint, succeeded, failed); }

 private:
  virtual void Ask(Kind kind, Succeeded succeeded, Failed failed) = 0;
};

// Without the platform nobody can vouch for a login, so every call fails.
class AbsentNetGameApiSdk final : public NetGameApiSdk {
 public:
  void Initialize(const std::string&, const std::string&, const std::string&, bool) override {}

 private:
  static constexpr int kNoPlatform = -1;

  void Ask(Kind kind, Succeeded, Failed failed) override {
    platform::CallNextFrame(Unowned([kind, failed] { failed(kind, kNoPlatform); }));
  }
};
