// DMMHelpManager: takes over the identity that the PC launcher passes, and keeps its tokens fresh.
//
// Until the hand-over has run, as in the mobile edition, the viewer id is 0 and the tokens are empty.
#pragma once

#include <optional>
#include <string>

#include "core/singleton.h"
#include "engine/base/routine_host.h"
#include "net/launcher/net_game_api_sdk.h"

namespace DMMHelper {

class DMMHelpManager final : public ORVFW::Common::Singleton<DMMHelpManager> {
 public:
  MEMBER_ENUM(ApiResultStatus, None, Success, Failure);

  static constexpr TimeSpan UpdateTokenInterval = TimeSpan::FromHours(1);

  static int VewerID() { return Instance() ? Instance()->vewerId_ : 0; }
  static std::string OnetimeToken() { return Instance() ? Instance()->onetimeToken_ : ""; }
  const std::string& AccessToken() const { return accessToken_; }
  bool IsItializeSuccess() const { return isItializeSuccess_; }

  // The hand-over. After a launch without an identity it never ends: the error window shuts the application down.
  Routine ResolveinItialize();
  // Calls back with the player's platform points, or -1 for a failure; never, unless the login was accepted.
  void GetDmmPoint(Callback<void(int)> callback);

  void Update() override;

  bool IsSandBox = true;
  // Connection errors since a window last told the player of one.
  int abErrorCnt = 0;

 private:
  Task<bool> TakeIdentity();
  void OnSdkSuccess(NetGameApiSdk::Kind kind, const NetGameApiSdk::Result& result);
  void OnSdkFailure(NetGameApiSdk::Kind kind, int errorCode);
  void WatchConnectionErrors();
  // The window's own routine; the errors counted while it was open were told of by it.
  Routine ShowConnectError();

  int vewerId_ = 0;
  std::string accessToken_;
  std::string onetimeToken_;
  bool isItializeSuccess_ = false;
  ApiResultStatus apiResultStatus_ = ApiResultStatus::None;
  DateTime nextUpdateTokenTime_;
  // Stepped before the Update, which counts no new errors while it runs.
  RoutineHandle connectError_;
};

}  // namespace DMMHelper

using DMMHelper::DMMHelpManager;
