// ServiceCloseData: how far the closing of this store's edition has come.
#pragma once

#include <string>

#include "engine/base/date_time.h"

namespace ORVFW::HttpRequest::Protocol {
struct PlatformStatusCheckResponse;
}

namespace ORVFW::Login {

struct ServiceCloseData {
  MEMBER_ENUM(ClosePhase, INVALID, OPEN, OPEN_NOTICE, FINISH_REFUND, FINISH);

  static ServiceCloseData FromAnswer(const HttpRequest::Protocol::PlatformStatusCheckResponse& answer);

  bool IsServiceClose() const { return ServiceClosePhase >= ClosePhase::FINISH_REFUND; }
  bool IsNoticeServiceClose() const { return ServiceClosePhase >= ClosePhase::OPEN_NOTICE; }

  ClosePhase ServiceClosePhase = ClosePhase::INVALID;
  bool IsFreezeAccount = false;
  std::string RepaymentID;
  int StoneChargeNum = 0;
  DateTime LastCheckTime;
};

}  // namespace ORVFW::Login
